import { describe, expect, it } from 'vitest';
import { hours, schedule, visit } from '../testing/scheduleFixture';
import { monthCells } from './monthCells';

describe('month cells', () => {
  const branch = schedule({ openingHours: hours({ 5: [], 0: [['09:00', '17:00']] }), holidays: [{ name: 'Eid', startsOn: '2026-12-20', endsOn: '2026-12-21' }] });
  const days = ['2026-11-30', '2026-12-18', '2026-12-20', '2026-12-22'];
  const visits = ['12:00', '09:00', '11:00', '10:00', '13:00'].map((from) => visit('2026-12-22', from, '14:00'));
  const cells = monthCells(days, '2026-12-18', branch, visits);

  it('mutes days outside the month, holidays and closed weekdays', () => {
    expect(cells.map((cell) => [cell.day, cell.muted, cell.holiday])).toEqual([
      ['2026-11-30', true, undefined],
      ['2026-12-18', true, undefined],
      ['2026-12-20', true, 'Eid'],
      ['2026-12-22', false, undefined],
    ]);
  });

  it('shows the first three visits by start and counts the rest', () => {
    const day = cells[3]!;
    expect(day.shown.map((each) => each.id)).toEqual([visits[1]!.id, visits[3]!.id, visits[2]!.id]);
    expect(day.more).toBe(2);
    expect(cells[0]!.more).toBe(0);
  });
});
