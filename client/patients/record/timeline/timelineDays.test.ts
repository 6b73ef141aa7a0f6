import { Temporal } from 'temporal-polyfill';
import { describe, expect, it } from 'vitest';
import { rowTime, timelineDays } from './timelineDays';

const BAGHDAD = 'Asia/Baghdad'; // UTC+3 all year
const at = (iso: string) => Temporal.Instant.from(iso);

describe('timelineDays', () => {
  it('splits at midnight in the clinic’s zone, not in UTC', () => {
    // 01:30 and 00:10 in Baghdad on the 16th are still the 15th in UTC; 23:50 on the 15th is the day before.
    const entries = [
      { id: 'a', occurredAt: '2026-12-15T22:30:00Z' },
      { id: 'b', occurredAt: '2026-12-15T21:10:00Z' },
      { id: 'c', occurredAt: '2026-12-15T20:50:00Z' },
      { id: 'd', occurredAt: '2026-12-13T09:00:00Z' },
    ];
    const days = timelineDays(entries, BAGHDAD, at('2026-12-16T09:00:00Z'));
    expect(days.map((day) => [day.day, day.relation, day.entries.map((entry) => entry.id)])).toEqual([
      ['2026-12-16', 'today', ['a', 'b']],
      ['2026-12-15', 'yesterday', ['c']],
      ['2026-12-13', 'earlier', ['d']],
    ]);
  });

  it('names today by the clinic’s day even when UTC is still on the day before', () => {
    const days = timelineDays([{ occurredAt: '2026-12-15T21:30:00Z' }], BAGHDAD, at('2026-12-15T21:45:00Z'));
    expect(days.map((day) => [day.day, day.relation])).toEqual([['2026-12-16', 'today']]);
  });
});

describe('rowTime', () => {
  const now = at('2026-12-16T12:00:00Z'); // 15:00 in Baghdad
  it.each([
    ['2026-12-16T11:59:30Z', { kind: 'now' }],
    ['2026-12-16T11:15:00Z', { kind: 'minutes', count: 45 }],
    ['2026-12-16T01:00:01Z', { kind: 'hours', count: 10 }],
    // 12 hours old: the clock time.
    ['2026-12-16T00:00:00Z', { kind: 'clock' }],
  ])('shows a row of %s as %o', (occurredAt, time) => {
    expect(rowTime(occurredAt, BAGHDAD, now)).toEqual(time);
  });

  it('shows the clock time for a row under 12 hours old from the clinic’s yesterday', () => {
    // 23:30 on the 15th in Baghdad, seen at 06:00 on the 16th.
    expect(rowTime('2026-12-15T20:30:00Z', BAGHDAD, at('2026-12-16T03:00:00Z'))).toEqual({ kind: 'clock' });
  });
});
