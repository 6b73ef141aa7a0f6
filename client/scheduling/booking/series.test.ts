import { describe, expect, it } from 'vitest';
import { expandSeries, type RepeatRule } from './series';

const BAGHDAD = 'Asia/Baghdad';
const START = '2026-12-13T06:00:00.000Z'; // 09:00 in Baghdad
const END = '2026-12-13T06:45:00.000Z';
/** `count` days from 2027-01-01 on. */
const laterDays = (count: number) => Array.from({ length: count }, (_, index) => new Date(Date.UTC(2027, 0, 1 + index)).toISOString().slice(0, 10));

describe('expanding a series', () => {
  it.each<[string, RepeatRule, number | string]>([
    ['no repeat: the visit alone', { kind: 'NONE' }, 1],
    ['52 every week', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 52 }, 52],
    ['53 is refused', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 53 }, 'tooMany'],
    ['one is not a series', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 1 }, 'invalid'],
    ['every 366 days is refused', { kind: 'EVERY_N_DAYS', everyDays: 366, count: 2 }, 'invalid'],
    ['51 further dates', { kind: 'DATES', dates: laterDays(51) }, 52],
    ['52 further dates are refused', { kind: 'DATES', dates: laterDays(52) }, 'tooMany'],
    ['a date on the first day is refused', { kind: 'DATES', dates: ['2026-12-20', '2026-12-13'] }, 'dateNotAfterFirst'],
    ['a date before the first day is refused', { kind: 'DATES', dates: ['2026-12-01'] }, 'dateNotAfterFirst'],
    ['a date twice counts once', { kind: 'DATES', dates: ['2026-12-20', '2026-12-20'] }, 2],
  ])('%s', (_, rule, expected) => {
    const result = expandSeries(START, END, rule, BAGHDAD);
    expect(result.ok ? result.occurrences.length : result.refusal).toBe(expected);
  });

  it('sorts the dates and keeps the first visit’s length', () => {
    const result = expandSeries(START, END, { kind: 'DATES', dates: ['2027-01-03', '2026-12-20'] }, BAGHDAD);
    expect(result).toEqual({
      ok: true,
      occurrences: [
        { startsAt: START, endsAt: END },
        { startsAt: '2026-12-20T06:00:00.000Z', endsAt: '2026-12-20T06:45:00.000Z' },
        { startsAt: '2027-01-03T06:00:00.000Z', endsAt: '2027-01-03T06:45:00.000Z' },
      ],
    });
  });

  it('keeps the clock time across a daylight-saving change', () => {
    // 09:00 in Berlin is 08:00 UTC in winter and 07:00 UTC after the clocks go forward on 2027-03-28.
    const result = expandSeries('2027-03-21T08:00:00.000Z', '2027-03-21T08:30:00.000Z', { kind: 'EVERY_N_DAYS', everyDays: 7, count: 2 }, 'Europe/Berlin');
    expect(result.ok && result.occurrences[1]).toEqual({ startsAt: '2027-03-28T07:00:00.000Z', endsAt: '2027-03-28T07:30:00.000Z' });
  });

  it('refuses a visit without a positive length', () => {
    expect(expandSeries(START, START, { kind: 'NONE' }, BAGHDAD)).toEqual({ ok: false, refusal: 'length' });
  });
});
