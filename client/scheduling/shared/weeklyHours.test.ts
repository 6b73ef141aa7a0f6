import { describe, expect, it } from 'vitest';
import { hasOpeningHours, openPeriods, readWeeklyHours, workingPeriods } from './weeklyHours';

describe('reading weekly hours', () => {
  it.each<[string, unknown, object]>([
    ['an object', { 0: [{ open: '09:00', close: '13:00' }], 5: [] }, { 0: [{ open: 540, close: 780 }], 5: [] }],
    ['its JSON text, periods in clock order', '{"1":[{"open":"14:00","close":"18:00"},{"open":"08:00","close":"12:00"}]}', { 1: [{ open: 480, close: 720 }, { open: 840, close: 1080 }] }],
    ['a close not after the open', { 0: [{ open: '13:00', close: '13:00' }] }, {}],
    ['overlapping periods', { 0: [{ open: '09:00', close: '12:00' }, { open: '11:00', close: '14:00' }] }, {}],
    ['a clock past 23:59', { 0: [{ open: '09:00', close: '24:00' }] }, {}],
    ['a weekday 7', { 7: [] }, {}],
    ['five periods in a day', { 0: ['00', '02', '04', '06', '08'].map((hour) => ({ open: `${hour}:00`, close: `${hour}:30` })) }, {}],
    ['text that is not JSON', '{open', {}],
  ])('%s', (_, stored, expected) => {
    expect(readWeeklyHours(stored)).toEqual(expected);
  });

  it('reads a missing weekday by its use: open all day, or a doctor who works whenever the branch is open', () => {
    const hours = readWeeklyHours({ 1: [] });
    expect(hasOpeningHours(hours)).toBe(false);
    expect(openPeriods(hours, 0)).toEqual([{ open: 0, close: 1440 }]);
    expect(openPeriods(hours, 1)).toEqual([]);
    expect(workingPeriods(hours, 0)).toEqual([{ open: 0, close: 1440 }]);
    expect(workingPeriods(null, 1)).toBeNull();
  });
});
