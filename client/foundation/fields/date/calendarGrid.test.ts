import { describe, expect, it } from 'vitest';
import { addMonths, clampDay, dayAfterKey, isSelected, isYearOutside, monthWeeks, weekdayOf, weekdayOrder } from './calendarGrid';

describe('calendar grid', () => {
  it('lays a month out in weeks from Sunday, or from the weekday asked for', () => {
    // 1 February 2024 is a Thursday; the month has 29 days.
    const fromSunday = monthWeeks(2024, 2, 0);
    expect(fromSunday[0]).toEqual([null, null, null, null, '2024-02-01', '2024-02-02', '2024-02-03']);
    expect(fromSunday.at(-1)).toEqual(['2024-02-25', '2024-02-26', '2024-02-27', '2024-02-28', '2024-02-29', null, null]);
    const fromSaturday = monthWeeks(2024, 2, 6);
    expect(fromSaturday[0]).toEqual([null, null, null, null, null, '2024-02-01', '2024-02-02']);
    expect(fromSaturday.flat().filter(Boolean)).toHaveLength(29);
    expect(weekdayOrder(6)).toEqual([6, 0, 1, 2, 3, 4, 5]);
  });

  it('finds weekdays', () => {
    expect([weekdayOf('2024-02-01'), weekdayOf('2024-12-31'), weekdayOf('1900-01-01')]).toEqual([4, 2, 1]);
  });

  it.each([
    ['2024-01-31', 1, '2024-02-29'],
    ['2023-01-31', 1, '2023-02-28'],
    ['2024-03-31', -1, '2024-02-29'],
    ['2024-12-15', 1, '2025-01-15'],
    ['2024-01-15', -1, '2023-12-15'],
    ['2024-02-29', 12, '2025-02-28'],
  ])('%s plus %i months is %s', (day, months, result) => {
    expect(addMonths(day, months)).toBe(result);
  });

  // From Thursday 1 February 2024, week starting on Sunday.
  it.each([
    ['ArrowRight', false, 'ltr', '2024-02-02'],
    ['ArrowLeft', false, 'ltr', '2024-01-31'],
    ['ArrowRight', false, 'rtl', '2024-01-31'],
    ['ArrowLeft', false, 'rtl', '2024-02-02'],
    ['ArrowDown', false, 'rtl', '2024-02-08'],
    ['ArrowUp', false, 'ltr', '2024-01-25'],
    ['PageDown', false, 'ltr', '2024-03-01'],
    ['PageUp', false, 'rtl', '2024-01-01'],
    ['PageDown', true, 'ltr', '2025-02-01'],
    ['PageUp', true, 'ltr', '2023-02-01'],
    ['Home', false, 'ltr', '2024-01-28'],
    ['End', false, 'rtl', '2024-02-03'],
  ] as const)('%s (Shift: %s) in %s moves to %s', (key, shiftKey, dir, day) => {
    expect(dayAfterKey('2024-02-01', { key, shiftKey }, dir, 0)).toBe(day);
  });

  it('ignores other keys and follows the week start for Home and End', () => {
    expect(dayAfterKey('2024-02-01', { key: 'a' }, 'ltr', 0)).toBeNull();
    expect(dayAfterKey('2024-02-01', { key: 'Home' }, 'ltr', 6)).toBe('2024-01-27');
    expect(dayAfterKey('2024-02-01', { key: 'End' }, 'ltr', 1)).toBe('2024-02-04');
  });

  it('keeps a day inside the bounds', () => {
    const bounds = { min: '2024-01-10', max: '2024-01-20' };
    expect([clampDay('2024-01-01', bounds), clampDay('2024-01-15', bounds), clampDay('2024-02-01', bounds)]).toEqual([
      '2024-01-10',
      '2024-01-15',
      '2024-01-20',
    ]);
  });

  it.each([
    ['2024-05-10', {}, false],
    ['2024-05-10', { start: '2024-05-10' }, true],
    ['2024-05-11', { start: '2024-05-10' }, false],
    ['2024-05-01', { start: '2024-04-28', end: '2024-05-03' }, true],
    ['2024-05-04', { start: '2024-04-28', end: '2024-05-03' }, false],
  ])('highlights %s for the selection %j: %s', (day, selection, selected) => {
    expect(isSelected(day, selection)).toBe(selected);
  });

  it('finds years with no day inside the bounds', () => {
    const bounds = { min: '1900-01-01', max: '2024-05-15' };
    expect([1899, 1900, 2024, 2025].map((year) => isYearOutside(year, bounds))).toEqual([true, false, false, true]);
    expect(isYearOutside(3000, {})).toBe(false);
  });
});
