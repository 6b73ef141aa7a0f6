import { useLocale } from '../../../foundation/i18n/useLocale';
import type { AppointmentStatus } from '../../shared/appointmentStatus';
import { CALENDAR_VIEWS, COLUMN_KINDS, type CalendarState } from '../calendarSearch';
import { clockText } from '../clockText';
import type { DayHours } from '../dayHours';
import { StatusFilter } from './StatusFilter';

export interface CalendarHeaderProps {
  readonly state: CalendarState;
  readonly title: string;
  readonly total: number;
  /** The day view's hours of the day. */
  readonly hours: DayHours | null;
  readonly onToday: () => void;
  readonly onStep: (direction: 1 | -1) => void;
  readonly onChange: (update: Partial<CalendarState>) => void;
  /** "New appointment", for a user who may book. */
  readonly onNew?: () => void;
}

function hoursText(hours: DayHours, t: ReturnType<typeof useLocale>['t'], locale: ReturnType<typeof useLocale>['locale']): string {
  switch (hours.kind) {
    case 'open':
      return t('calendar.hours.open', { start: clockText(hours.start, locale), end: clockText(hours.end, locale) });
    case 'closed':
      return t('calendar.hours.closed');
    case 'holiday':
      return t('calendar.hours.holiday', { name: hours.name });
    case 'notSet':
      return t('calendar.hours.notSet');
  }
}

/** The calendar's header: where it is, how many appointments, and how it shows them. */
export function CalendarHeader({ state, title, total, hours, onToday, onStep, onChange, onNew }: CalendarHeaderProps) {
  const { t, locale } = useLocale();
  return (
    <div className="calendar-header">
      <div className="calendar-header__move">
        <button type="button" className="button calendar-header__button" onClick={onToday}>
          {t('calendar.today')}
        </button>
        <button type="button" className="button calendar-header__button" aria-label={t('calendar.previous')} onClick={() => onStep(-1)}>
          <span aria-hidden="true" className="calendar-header__arrow">‹</span>
        </button>
        <button type="button" className="button calendar-header__button" aria-label={t('calendar.next')} onClick={() => onStep(1)}>
          <span aria-hidden="true" className="calendar-header__arrow">›</span>
        </button>
        <h1 className="calendar-header__title">{title}</h1>
        <span className="calendar-header__count">{t('calendar.count', { count: total })}</span>
        {hours && <span className="calendar-header__hours">{hoursText(hours, t, locale)}</span>}
      </div>
      <div className="calendar-header__tools">
        {state.view === 'day' && (
          <div role="group" aria-label={t('calendar.by.label')} className="calendar-switch">
            {COLUMN_KINDS.map((by) => (
              <button key={by} type="button" aria-pressed={state.by === by} className="calendar-switch__option" onClick={() => onChange({ by })}>
                {t(`calendar.by.${by}`)}
              </button>
            ))}
          </div>
        )}
        <div role="group" aria-label={t('calendar.view.label')} className="calendar-switch">
          {CALENDAR_VIEWS.map((view) => (
            <button key={view} type="button" aria-pressed={state.view === view} className="calendar-switch__option" onClick={() => onChange({ view })}>
              {t(`calendar.view.${view}`)}
            </button>
          ))}
        </div>
        <StatusFilter statuses={state.statuses} onChange={(statuses: AppointmentStatus[]) => onChange({ statuses })} />
        {onNew && (
          <button type="button" className="button button--primary" onClick={onNew}>
            {t('calendar.newAppointment')}
          </button>
        )}
      </div>
    </div>
  );
}
