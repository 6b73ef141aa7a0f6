import { describe, expect, it } from 'vitest';
import { at, ZONE } from '../testing/scheduleFixture';
import type { GridColumn } from './gridColumns';
import { moveDrop, resizeEnd } from './dragMath';

const DAY = '2026-12-13';
const room = (roomId: string): GridColumn => ({ kind: 'room', key: `room:${roomId}`, day: DAY, roomId, name: roomId });
const visitAt = (clock: string, lengthMinutes: number) => {
  const [hour, minute] = clock.split(':').map(Number);
  return { startsAt: at(DAY, clock), startMinute: hour! * 60 + minute!, lengthMinutes, roomId: 'r1', doctorId: 'a' };
};
const PX_PER_MINUTE = 96 / 60;

describe('dropping a dragged block', () => {
  it.each<[string, ReturnType<typeof visitAt>, number, GridColumn, [string, string, object?] | null]>([
    ['rounds to the slot', visitAt('09:00', 30), 22 * PX_PER_MINUTE, room('r1'), ['09:15', '09:45']],
    ['nothing when it lands where it was', visitAt('09:00', 30), 7 * PX_PER_MINUTE, room('r1'), null],
    ['a 60-minute visit cannot start after 23:00', visitAt('22:00', 60), 180 * PX_PER_MINUTE, room('r1'), ['23:00', '24:00']],
    ['not before midnight', visitAt('01:00', 30), -200 * PX_PER_MINUTE, room('r1'), ['00:00', '00:30']],
    ['another room only: the room alone changes', visitAt('09:00', 30), 0, room('r2'), ['09:00', '09:30', { roomId: 'r2' }]],
    ['“Unassigned” clears the room', visitAt('09:00', 30), 0, { kind: 'unassigned', key: 'unassigned', day: DAY }, ['09:00', '09:30', { roomId: null }]],
    ['a doctor column sets the doctor', visitAt('09:00', 30), 0, { kind: 'doctor', key: 'doctor:b', day: DAY, doctorId: 'b', name: 'b' }, ['09:00', '09:30', { doctorId: 'b' }]],
    ['another day of the week keeps the clock time', visitAt('09:00', 30), 0, { kind: 'day', key: '2026-12-14', day: '2026-12-14' }, ['09:00+1', '09:30+1']],
  ])('%s', (_, visit, delta, target, expected) => {
    const time = (clock: string) => {
      if (clock === '24:00') return at('2026-12-14', '00:00');
      return clock.endsWith('+1') ? at('2026-12-14', clock.slice(0, 5)) : at(DAY, clock);
    };
    const result = moveDrop(visit, delta, target, 15, ZONE);
    expect(result).toEqual(expected === null ? null : { startsAt: time(expected[0]), endsAt: time(expected[1]), ...expected[2] });
  });
});

describe('resizing a block', () => {
  it.each<[string, number, number | null]>([
    ['to the nearest slot', 20, 9 * 60 + 45],
    ['never shorter than a slot', -200, 9 * 60 + 15],
    ['never longer than twelve hours', 900, 21 * 60],
    ['nothing when the end stays', 5, null],
  ])('%s', (_, deltaMinutes, expected) => {
    expect(resizeEnd(9 * 60, 30, deltaMinutes * PX_PER_MINUTE, 15)).toBe(expected);
  });
});
