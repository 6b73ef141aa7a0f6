import { useLocale } from '../../i18n/useLocale';
import { dayLabel } from '../../locale/dates/calendarDays';
import { isOutside, isSelected, isYearOutside, monthWeeks, weekdayOrder, type CalendarSelection, type Weekday } from './calendarGrid';
import { monthCaption, weekdayHeading, weekdayName } from './calendarLabels';
import type { DayBounds } from './dateText';
import { useCalendar, YEAR_COLUMNS, YEARS_PER_PAGE, type CalendarView } from './useCalendar';

export interface CalendarProps {
  /** The chosen day (start only) or days (start to end), highlighted. */
  readonly selection: CalendarSelection;
  readonly today: string;
  readonly bounds: DayBounds;
  readonly weekStart: Weekday;
  readonly initialFocus: string;
  readonly initialView?: CalendarView;
  readonly onPick: (day: string) => void;
}

export function Calendar({ selection, today, bounds, weekStart, initialFocus, initialView, onPick }: CalendarProps) {
  const { t, locale, dir } = useLocale();
  const calendar = useCalendar({ initialFocus, initialView, bounds, weekStart, dir });
  const { year, month, pageStart } = calendar;

  if (calendar.view === 'years') {
    const years = Array.from({ length: YEARS_PER_PAGE }, (_, index) => pageStart + index);
    const rows = Array.from({ length: YEARS_PER_PAGE / YEAR_COLUMNS }, (_, row) =>
      years.slice(row * YEAR_COLUMNS, (row + 1) * YEAR_COLUMNS),
    );
    return (
      <div className="calendar" dir={dir}>
        <div className="calendar__header">
          <button type="button" className="calendar__nav" aria-label={t('clinical.date.earlierYears')}
            disabled={!calendar.hasEarlierYears} onClick={() => calendar.showYears(-YEARS_PER_PAGE)}>
            <span aria-hidden="true">‹</span>
          </button>
          <span className="calendar__caption" dir="ltr">{`${pageStart}–${pageStart + YEARS_PER_PAGE - 1}`}</span>
          <button type="button" className="calendar__nav" aria-label={t('clinical.date.laterYears')}
            disabled={!calendar.hasLaterYears} onClick={() => calendar.showYears(YEARS_PER_PAGE)}>
            <span aria-hidden="true">›</span>
          </button>
        </div>
        <div ref={calendar.grid} role="grid" aria-label={t('clinical.date.years')} className="calendar__years"
          onKeyDown={calendar.onYearKeyDown}>
          {rows.map((row) => (
            <div role="row" key={row[0]} className="calendar__row">
              {row.map((candidate) => (
                <div role="gridcell" key={candidate} aria-selected={candidate === year}>
                  <button type="button" className="calendar__year" tabIndex={candidate === year ? 0 : -1}
                    disabled={isYearOutside(candidate, bounds)} onClick={() => calendar.pickYear(candidate)}>
                    {candidate}
                  </button>
                </div>
              ))}
            </div>
          ))}
        </div>
      </div>
    );
  }

  const columns = weekdayOrder(weekStart);
  return (
    <div className="calendar" dir={dir}>
      <div className="calendar__header">
        <button type="button" className="calendar__nav" aria-label={t('clinical.date.previousMonth')}
          disabled={!calendar.hasPreviousMonth} onClick={() => calendar.showMonth(-1)}>
          <span aria-hidden="true">‹</span>
        </button>
        <button type="button" className="calendar__caption" aria-label={`${monthCaption(year, month, locale)}, ${t('clinical.date.chooseYear')}`}
          onClick={calendar.openYears}>
          {monthCaption(year, month, locale)}
        </button>
        <button type="button" className="calendar__nav" aria-label={t('clinical.date.nextMonth')}
          disabled={!calendar.hasNextMonth} onClick={() => calendar.showMonth(1)}>
          <span aria-hidden="true">›</span>
        </button>
      </div>
      <div ref={calendar.grid} role="grid" aria-label={monthCaption(year, month, locale)} className="calendar__days"
        onKeyDown={calendar.onDayKeyDown}>
        <div role="row" className="calendar__row">
          {columns.map((weekday) => (
            <div role="columnheader" key={weekday} className="calendar__weekday" aria-label={weekdayName(weekday, locale, 'long')}>
              {weekdayHeading(weekday, locale)}
            </div>
          ))}
        </div>
        {monthWeeks(year, month, weekStart).map((week, row) => (
          <div role="row" key={row} className="calendar__row">
            {week.map((day, column) =>
              day === null ? (
                <div role="gridcell" key={column} />
              ) : (
                <div role="gridcell" key={day} aria-selected={isSelected(day, selection)}>
                  <button
                    type="button"
                    className="calendar__day"
                    data-day={day}
                    data-today={day === today || undefined}
                    data-selected={isSelected(day, selection) || undefined}
                    aria-current={day === today ? 'date' : undefined}
                    aria-label={dayLabel(day, locale)}
                    tabIndex={day === calendar.focused ? 0 : -1}
                    disabled={isOutside(day, bounds)}
                    onClick={() => onPick(day)}
                  >
                    {Number(day.slice(8))}
                  </button>
                </div>
              ),
            )}
          </div>
        ))}
      </div>
    </div>
  );
}
