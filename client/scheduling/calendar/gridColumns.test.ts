import { describe, expect, it } from 'vitest';
import { doctor, schedule, visit, ZONE } from '../testing/scheduleFixture';
import { doctorColumns, placeAppointments, roomColumns } from './gridColumns';

const DAY = '2026-12-13';
const rooms = [
  { id: 'r2', name: 'Room 2', order: 2, isDisabled: false },
  { id: 'r1', name: 'Room 1', order: 1, isDisabled: false },
  { id: 'old', name: 'Old room', order: 0, isDisabled: true },
];

const keys = (columns: { key: string }[]) => columns.map((column) => column.key);

describe('the day view’s columns', () => {
  it.each<[string, ReturnType<typeof visit>[], string[]]>([
    ['the enabled rooms by order', [visit(DAY, '09:00', '10:00', { roomId: 'r1' })], ['room:r1', 'room:r2']],
    ['a disabled room on a day it is used', [visit(DAY, '09:00', '10:00', { roomId: 'old' })], ['room:old', 'room:r1', 'room:r2']],
    ['“Unassigned” for a visit without a room', [visit(DAY, '09:00', '10:00')], ['room:r1', 'room:r2', 'unassigned']],
    ['“Unassigned” for a room the branch no longer has', [visit(DAY, '09:00', '10:00', { roomId: 'gone' })], ['room:r1', 'room:r2', 'unassigned']],
  ])('by room: %s', (_, visits, expected) => {
    expect(keys(roomColumns(schedule({ rooms }), DAY, visits))).toEqual(expected);
  });

  it('by doctor: the branch’s doctors in order, then a visiting doctor once', () => {
    const visits = [visit(DAY, '09:00', '10:00', { doctorId: 'x', doctorName: 'Dr X' }), visit(DAY, '11:00', '12:00', { doctorId: 'x', doctorName: 'Dr X' }), visit(DAY, '09:00', '10:00', { doctorId: 'b' })];
    const columns = doctorColumns(schedule({ doctors: [doctor('b'), doctor('a')] }), DAY, visits);
    expect(columns.map((column) => (column.kind === 'doctor' ? [column.name, column.doctor !== undefined] : []))).toEqual([['Dr b', true], ['Dr a', true], ['Dr X', false]]);
  });

  it('places each visit in its column, the unknown room under “Unassigned”, and only visits that start on a shown day', () => {
    const inRoom = visit(DAY, '09:00', '10:00', { roomId: 'r2' });
    const lost = visit(DAY, '09:00', '10:00', { roomId: 'gone' });
    const nextDay = visit('2026-12-14', '09:00', '10:00', { roomId: 'r2' });
    const columns = roomColumns(schedule({ rooms }), DAY, [inRoom, lost]);
    const placed = placeAppointments(columns, [inRoom, lost, nextDay], ZONE);
    expect(Object.fromEntries([...placed].map(([key, list]) => [key, list.map((each) => each.id)]))).toEqual({ 'room:r1': [], 'room:r2': [inRoom.id], unassigned: [lost.id] });
  });
});
