import { describe, expect, it } from 'vitest';
import { calendarSearchOf, calendarState, parseCalendarSearch, todaySearch } from './calendarSearch';

describe('the calendar address', () => {
  it.each<[string, Record<string, unknown>, object]>([
    ['nothing: today’s day by room', {}, {}],
    ['defaults written out are left out', { view: 'day', by: 'room' }, {}],
    ['every parameter that holds', { view: 'agenda', by: 'doctor', date: '2026-12-18', from: '2026-12-01', to: '2026-12-31', status: ['CONFIRMED', 'OPEN'] }, { view: 'agenda', by: 'doctor', date: '2026-12-18', from: '2026-12-01', to: '2026-12-31', status: ['OPEN', 'CONFIRMED'] }],
    ['bad values are dropped', { view: 'year', by: 'chair', date: '2026-02-30', from: 'soon', to: 20261231, status: 'LATE' }, {}],
    ['one status alone is a list of one', { status: 'NOSHOW' }, { status: ['NOSHOW'] }],
    ['unknown and repeated statuses go, the rest stays in the clinic’s order', { status: ['NOSHOW', 'x', 'OPEN', 'NOSHOW'] }, { status: ['OPEN', 'NOSHOW'] }],
    ['a leap day only in a leap year', { date: '2028-02-29', from: '2027-02-29' }, { date: '2028-02-29' }],
  ])('%s', (_, raw, expected) => {
    expect(parseCalendarSearch(raw)).toEqual(expected);
  });

  it('fills the defaults in and leaves them out when writing the address back', () => {
    const state = calendarState({}, '2026-12-18');
    expect(state).toEqual({ view: 'day', by: 'room', date: '2026-12-18', from: undefined, to: undefined, statuses: [] });
    expect(calendarSearchOf(state, '2026-12-18')).toEqual({});
    expect(calendarSearchOf({ ...state, view: 'week', date: '2026-12-20' }, '2026-12-18')).toEqual({ view: 'week', date: '2026-12-20' });
  });

  it('“Today” keeps the view and filter and clears the dates', () => {
    expect(todaySearch({ view: 'agenda', date: '2026-01-02', from: '2026-01-01', to: '2026-01-09', status: ['OPEN'] })).toEqual({ view: 'agenda', status: ['OPEN'] });
  });
});
