import { Temporal } from 'temporal-polyfill';
import { describe, expect, it } from 'vitest';
import { expandSeries, type RepeatRule } from './series.js';

const BAGHDAD = 'Asia/Baghdad';
/** The dates 1 to `count` days after the first appointment's date. */
const daysAfter = (count: number) => Array.from({ length: count }, (_, i) => Temporal.PlainDate.from('2027-03-01').add({ days: i + 1 }).toString());

describe('series expansion', () => {
  it.each([
    ['every 7 days, 52 in all', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 52 }, 52],
    ['every 7 days, 53 in all', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 53 }, 'SERIES_TOO_LONG'],
    ['51 further dates', { kind: 'DATES', dates: daysAfter(51) }, 52],
    ['52 further dates', { kind: 'DATES', dates: daysAfter(52) }, 'SERIES_TOO_LONG'],
    ['a date on the first day', { kind: 'DATES', dates: ['2027-03-01'] }, 'INVALID'],
    ['a date before the first day', { kind: 'DATES', dates: ['2027-02-28'] }, 'INVALID'],
    ['a date that does not exist', { kind: 'DATES', dates: ['2027-02-30'] }, 'INVALID'],
    ['every 0 days', { kind: 'EVERY_N_DAYS', everyDays: 0, count: 3 }, 'INVALID'],
    ['one appointment only', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 1 }, 'INVALID'],
  ] as [string, RepeatRule, number | string][])('%s', (_, rule, expected) => {
    const answer = expandSeries('2027-03-01T06:00:00.000Z', '2027-03-01T06:30:00.000Z', rule, BAGHDAD);
    expect(typeof answer === 'string' ? answer : answer.length).toBe(expected);
  });

  it('drops repeated dates, sorts them and keeps the length', () => {
    expect(expandSeries('2027-03-01T06:00:00.000Z', '2027-03-01T06:45:00.000Z', { kind: 'DATES', dates: ['2027-03-09', '2027-03-05', '2027-03-09'] }, BAGHDAD))
      .toEqual([
        { startsAt: '2027-03-01T06:00:00.000Z', endsAt: '2027-03-01T06:45:00.000Z' },
        { startsAt: '2027-03-05T06:00:00.000Z', endsAt: '2027-03-05T06:45:00.000Z' },
        { startsAt: '2027-03-09T06:00:00.000Z', endsAt: '2027-03-09T06:45:00.000Z' },
      ]);
  });

  it('keeps the wall-clock time across a daylight-saving change', () => {
    // Berlin moves its clocks forward on 28 March 2027: 09:00 is 08:00 UTC before and 07:00 UTC after.
    expect(expandSeries('2027-03-20T08:00:00.000Z', '2027-03-20T09:00:00.000Z', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 3 }, 'Europe/Berlin'))
      .toEqual([
        { startsAt: '2027-03-20T08:00:00.000Z', endsAt: '2027-03-20T09:00:00.000Z' },
        { startsAt: '2027-03-27T08:00:00.000Z', endsAt: '2027-03-27T09:00:00.000Z' },
        { startsAt: '2027-04-03T07:00:00.000Z', endsAt: '2027-04-03T08:00:00.000Z' },
      ]);
  });
});
