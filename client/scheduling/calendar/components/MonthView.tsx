import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { CalendarVisit } from '../calendarModel';
import { weekdayNames } from '../dayLabels';
import type { MonthCell } from '../monthCells';
import { visitName } from '../visitName';

export interface MonthViewProps {
  readonly cells: readonly MonthCell<CalendarVisit>[];
  readonly weekStart: number;
  readonly onDay: (day: string) => void;
}

/** The month in whole weeks: each day's first visits, how many more, and the days the branch is shut drawn muted. */
export function MonthView({ cells, weekStart, onDay }: MonthViewProps) {
  const { t, locale } = useLocale();
  const { formatters } = useShell();
  return (
    <div className="calendar-month">
      {weekdayNames(weekStart, locale).map((name) => (
        <div key={name} className="calendar-month__weekday">
          {name}
        </div>
      ))}
      {cells.map((cell) => (
        <button key={cell.day} type="button" className={`calendar-month__day${cell.muted ? ' calendar-month__day--muted' : ''}`} onClick={() => onDay(cell.day)}>
          <span className="calendar-month__number">{cell.dayNumber}</span>
          {cell.holiday !== undefined && <span className="calendar-month__holiday">{t('calendar.hours.holiday', { name: cell.holiday })}</span>}
          {cell.shown.map((visit) => (
            <span key={visit.id} className="calendar-month__visit">
              <span className={`calendar-dot calendar-dot--${visit.status.toLowerCase()}`} aria-hidden="true" />
              <span dir="ltr">{formatters.time(visit.startsAt)}</span> {visitName(visit, locale, t)}
            </span>
          ))}
          {cell.more > 0 && <span className="calendar-month__more">{t('calendar.month.more', { count: cell.more })}</span>}
        </button>
      ))}
    </div>
  );
}
