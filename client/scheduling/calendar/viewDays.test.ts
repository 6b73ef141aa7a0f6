import { describe, expect, it } from 'vitest';
import { calendarState, type CalendarSearch } from './calendarSearch';
import { queryRange, stepSearch, viewDays } from './viewDays';

// 2026-12-18 is a Friday; December 2026 starts on a Tuesday and ends on a Thursday.
const TODAY = '2026-12-18';

const span = (days: string[]) => [days[0], days[days.length - 1], days.length];

describe('the days of each view', () => {
  it.each<[string, CalendarSearch, number, (string | number | undefined)[]]>([
    ['a day', { date: '2026-12-18' }, 0, ['2026-12-18', '2026-12-18', 1]],
    ['a week from Sunday', { view: 'week' }, 0, ['2026-12-13', '2026-12-19', 7]],
    ['a week from Saturday', { view: 'week' }, 6, ['2026-12-12', '2026-12-18', 7]],
    ['a week from Saturday, on that Saturday', { view: 'week', date: '2026-12-12' }, 6, ['2026-12-12', '2026-12-18', 7]],
    ['a month in whole weeks from Sunday', { view: 'month' }, 0, ['2026-11-29', '2027-01-02', 35]],
    ['a month in whole weeks from Saturday', { view: 'month' }, 6, ['2026-11-28', '2027-01-01', 35]],
    ['the agenda’s default week', { view: 'agenda' }, 0, ['2026-12-18', '2026-12-24', 7]],
    ['the agenda from and to', { view: 'agenda', from: '2026-12-01', to: '2026-12-03' }, 0, ['2026-12-01', '2026-12-03', 3]],
    ['the agenda with its end before its start', { view: 'agenda', from: '2026-12-10', to: '2026-12-01' }, 0, ['2026-12-10', '2026-12-16', 7]],
    ['the agenda at most a year', { view: 'agenda', from: '2026-01-01', to: '2028-01-01' }, 0, ['2026-01-01', '2027-01-01', 366]],
  ])('%s', (_, search, weekStart, expected) => {
    expect(span(viewDays(calendarState(search, TODAY), weekStart))).toEqual(expected);
  });

  it('asks from the start of the first day to the start of the day after the last, in the clinic’s zone', () => {
    expect(queryRange(['2026-12-13', '2026-12-19'], 'Asia/Baghdad')).toEqual({ from: '2026-12-12T21:00:00.000Z', to: '2026-12-19T21:00:00.000Z' });
  });

  it.each<[string, CalendarSearch, 1 | -1, CalendarSearch]>([
    ['a day on', {}, 1, { date: '2026-12-19' }],
    ['a week back', { view: 'week' }, -1, { view: 'week', date: '2026-12-11' }],
    ['a month on, to its first', { view: 'month', date: '2026-01-31' }, 1, { view: 'month', date: '2026-02-01' }],
    ['the agenda by the days it shows, from and to together', { view: 'agenda', from: '2026-12-01', to: '2026-12-03' }, 1, { view: 'agenda', from: '2026-12-04', to: '2026-12-06' }],
    ['the agenda without dates, by its week', { view: 'agenda' }, -1, { view: 'agenda', date: '2026-12-11' }],
  ])('steps %s', (_, search, direction, expected) => {
    expect(stepSearch(search, calendarState(search, TODAY), direction)).toEqual(expected);
  });
});
