import { describe, expect, it } from 'vitest';
import { orderedRange, quickRange, rangeLength, type QuickRange } from './quickRanges';

describe('quick ranges', () => {
  it.each<[QuickRange, string, string, string]>([
    ['today', '2024-05-15', '2024-05-15', '2024-05-15'],
    ['yesterday', '2024-05-15', '2024-05-14', '2024-05-14'],
    ['yesterday', '2024-03-01', '2024-02-29', '2024-02-29'],
    ['yesterday', '2024-01-01', '2023-12-31', '2023-12-31'],
    ['last7Days', '2024-05-15', '2024-05-09', '2024-05-15'],
    ['last7Days', '2024-03-03', '2024-02-26', '2024-03-03'],
    ['last30Days', '2024-05-15', '2024-04-16', '2024-05-15'],
    ['last30Days', '2025-01-10', '2024-12-12', '2025-01-10'],
    ['thisMonth', '2024-05-15', '2024-05-01', '2024-05-15'],
    ['thisMonth', '2024-05-01', '2024-05-01', '2024-05-01'],
    ['lastMonth', '2024-03-31', '2024-02-01', '2024-02-29'],
    ['lastMonth', '2023-03-31', '2023-02-01', '2023-02-28'],
    ['lastMonth', '2024-01-15', '2023-12-01', '2023-12-31'],
    ['lastMonth', '2024-05-31', '2024-04-01', '2024-04-30'],
    ['thisQuarter', '2024-01-01', '2024-01-01', '2024-01-01'],
    ['thisQuarter', '2024-03-31', '2024-01-01', '2024-03-31'],
    ['thisQuarter', '2024-05-15', '2024-04-01', '2024-05-15'],
    ['thisQuarter', '2024-09-30', '2024-07-01', '2024-09-30'],
    ['thisQuarter', '2024-12-31', '2024-10-01', '2024-12-31'],
    ['yearToDate', '2024-05-15', '2024-01-01', '2024-05-15'],
  ])('%s on %s runs from %s to %s', (kind, today, start, end) => {
    expect(quickRange(kind, today)).toEqual({ start, end });
  });

  it('counts both ends of a range', () => {
    expect(rangeLength(quickRange('last7Days', '2024-03-03'))).toBe(7);
    expect(rangeLength(quickRange('last30Days', '2024-03-03'))).toBe(30);
    expect(rangeLength({ start: '2024-02-01', end: '2024-02-29' })).toBe(29);
  });

  it('swaps days picked in reverse order', () => {
    expect(orderedRange('2024-05-20', '2024-05-02')).toEqual({ start: '2024-05-02', end: '2024-05-20' });
    expect(orderedRange('2024-05-02', '2024-05-20')).toEqual({ start: '2024-05-02', end: '2024-05-20' });
    expect(orderedRange('2024-05-02', '2024-05-02')).toEqual({ start: '2024-05-02', end: '2024-05-02' });
  });
});
