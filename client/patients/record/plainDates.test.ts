import { Temporal } from 'temporal-polyfill';
import { expect, it } from 'vitest';
import { formatPlainDate, isBeforeToday } from './plainDates';

it('keeps a calendar date on its day whatever the zone', () => {
  expect(formatPlainDate('en-US', '2026-05-04')).toBe('May 4, 2026');
});

it.each([
  // 23:30 UTC on the 4th is already the 5th in Baghdad.
  ['2026-05-04', '2026-05-04T23:30:00Z', true],
  ['2026-05-05', '2026-05-04T23:30:00Z', false],
  ['2026-05-04', '2026-05-04T20:00:00Z', false],
])('counts %s as passed at %s: %s', (date, now, passed) => {
  expect(isBeforeToday(date, 'Asia/Baghdad', Temporal.Instant.from(now))).toBe(passed);
});
