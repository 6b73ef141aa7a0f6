import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { minuteOnDay, weekdayOf } from '../shared/clinicTime';
import { holidayOn, type Schedule, type ScheduleDoctor } from '../shared/schedule';
import { breakPeriods, openPeriods, workingPeriods, type Period } from '../shared/weeklyHours';
import type { TimeWindow } from './visibleWindow';

/** A shaded stretch of a column: a holiday, closed hours, a break, or time the column's doctor does not work. */
export interface ShadingBand {
  readonly kind: 'holiday' | 'closed' | 'break' | 'off';
  readonly start: number;
  readonly end: number;
  /** The holiday's name, for a holiday band. */
  readonly name?: string;
}

type Span = readonly [number, number];

function cut(spans: readonly Span[], window: TimeWindow): Span[] {
  return spans
    .map(([start, end]): Span => [Math.max(start, window.start), Math.min(end, window.end)])
    .filter(([start, end]) => end > start);
}

/** The parts of `within` that none of `covered` covers. */
function gaps(within: Span, covered: readonly Span[]): Span[] {
  const result: Span[] = [];
  let at = within[0];
  for (const [start, end] of [...covered].sort((a, b) => a[0] - b[0])) {
    if (start > at) result.push([at, Math.min(start, within[1])]);
    at = Math.max(at, end);
    if (at >= within[1]) break;
  }
  if (at < within[1]) result.push([at, within[1]]);
  return result.filter(([start, end]) => end > start);
}

const spansOf = (periods: readonly Period[]): Span[] => periods.map((period) => [period.open, period.close]);

/**
 * The shaded bands of one column on one day, sorted by start. A holiday shades the whole window and nothing else
 * shows; otherwise closed hours, breaks and, for a doctor's column, the hours outside the doctor's working hours and
 * their time off.
 */
export function shadingBands(
  schedule: Pick<Schedule, 'holidays' | 'openingHours' | 'breaks' | 'timeZone'>,
  day: CalendarDay,
  window: TimeWindow,
  doctor?: ScheduleDoctor,
): ShadingBand[] {
  const holiday = holidayOn(schedule.holidays, day);
  if (holiday) return [{ kind: 'holiday', start: window.start, end: window.end, name: holiday.name }];

  const weekday = weekdayOf(day);
  const open = cut(spansOf(openPeriods(schedule.openingHours, weekday)), window);
  const bands: ShadingBand[] = gaps([window.start, window.end], open).map(([start, end]) => ({ kind: 'closed', start, end }));
  for (const [start, end] of cut(spansOf(breakPeriods(schedule.breaks, weekday)), window)) bands.push({ kind: 'break', start, end });

  if (doctor) {
    const working = workingPeriods(doctor.workingHours, weekday);
    if (working !== null) {
      for (const span of open) for (const [start, end] of gaps(span, spansOf(working))) bands.push({ kind: 'off', start, end });
    }
    const timeOff = doctor.timeOff.map((off): Span => [minuteOnDay(off.startsAt, day, schedule.timeZone), minuteOnDay(off.endsAt, day, schedule.timeZone)]);
    for (const [start, end] of cut(timeOff, window)) bands.push({ kind: 'off', start, end });
  }
  return bands.sort((a, b) => a.start - b.start);
}
