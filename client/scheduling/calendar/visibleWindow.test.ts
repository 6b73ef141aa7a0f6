import { describe, expect, it } from 'vitest';
import { hours, visit, ZONE } from '../testing/scheduleFixture';
import { visibleWindow } from './visibleWindow';

// 2026-12-13 is a Sunday (weekday 0), 2026-12-14 a Monday.
const SUNDAY = '2026-12-13';
const MONDAY = '2026-12-14';

describe('the hours the grid draws', () => {
  it.each<[string, string[], ReturnType<typeof hours>, ReturnType<typeof visit>[], [number, number]]>([
    ['no opening hours: open all day', [SUNDAY], {}, [], [0, 1440]],
    ['a closed day and nothing booked: 08:00 to 20:00', [SUNDAY], hours({ 0: [] }), [], [480, 1200]],
    ['opening hours, out to whole hours', [SUNDAY], hours({ 0: [['09:30', '17:15']] }), [], [540, 1080]],
    ['the widest over the shown days', [SUNDAY, MONDAY], hours({ 0: [['09:00', '13:00']], 1: [['11:00', '21:00']] }), [], [540, 1260]],
    ['a closed day widened by a visit', [SUNDAY], hours({ 0: [] }), [visit(SUNDAY, '07:10', '07:40')], [420, 480]],
    ['a visit past midnight reaches the end of the day', [SUNDAY], hours({ 0: [['09:00', '17:00']] }), [visit(SUNDAY, '22:00', '01:00', { endDay: MONDAY })], [540, 1440]],
    ['a visit before opening', [SUNDAY], hours({ 0: [['09:00', '17:00']] }), [visit(SUNDAY, '06:45', '07:00')], [360, 1020]],
  ])('%s', (_, days, opening, appointments, [start, end]) => {
    expect(visibleWindow(days, opening, appointments, ZONE)).toEqual({ start, end });
  });
});
