import { describe, expect, it } from 'vitest';
import type { GridColumn } from '../calendar/gridColumns';
import { at, doctor, hours, schedule, visit } from '../testing/scheduleFixture';
import { slotBooking } from './slotBooking';

const DAY = '2026-12-13';
const room: GridColumn = { kind: 'room', key: 'room:r1', day: DAY, roomId: 'r1', name: 'Room 1' };
const morning = doctor('m', { workingHours: hours({ 0: [['08:00', '12:00']] }), defaultAppointmentMinutes: 20 });
const evening = doctor('e', { workingHours: hours({ 0: [['14:00', '20:00']] }) });
const always = doctor('w');

describe('booking a slot', () => {
  it.each<[string, GridColumn, string, ReturnType<typeof doctor>[], ReturnType<typeof visit>[], object]>([
    ['a doctor column books its doctor', { kind: 'doctor', key: 'doctor:e', day: DAY, doctorId: 'e', name: 'Dr e' }, '09:00', [morning, evening], [], { doctorId: 'e' }],
    ['the only doctor working then, with their usual length', room, '09:00', [morning, evening], [], { roomId: 'r1', doctorId: 'm', endsAt: at(DAY, '09:20') }],
    ['nobody working then', room, '13:00', [morning, evening], [], { roomId: 'r1' }],
    ['two working, the room’s one doctor of the day', room, '09:00', [morning, always], [visit(DAY, '15:00', '16:00', { roomId: 'r1', doctorId: 'w' })], { roomId: 'r1', doctorId: 'w' }],
    ['two working, the room has two doctors that day', room, '09:00', [morning, always], [visit(DAY, '15:00', '16:00', { roomId: 'r1', doctorId: 'w' }), visit(DAY, '16:00', '17:00', { roomId: 'r1', doctorId: 'm' })], { roomId: 'r1' }],
    ['two working, the room’s doctor is not', room, '09:00', [morning, always], [visit(DAY, '15:00', '16:00', { roomId: 'r1', doctorId: 'e' })], { roomId: 'r1' }],
    ['two working, “Unassigned” guesses nobody', { kind: 'unassigned', key: 'unassigned', day: DAY }, '09:00', [morning, always], [], {}],
    ['time off takes a doctor out', room, '09:00', [morning, doctor('w', { timeOff: [{ startsAt: at(DAY, '08:00'), endsAt: at(DAY, '10:00') }] })], [], { roomId: 'r1', doctorId: 'm', endsAt: at(DAY, '09:20') }],
  ])('%s', (_, column, clock, doctors, visits, expected) => {
    const [hour, minute] = clock.split(':').map(Number);
    expect(slotBooking(column, DAY, hour! * 60 + minute!, schedule({ doctors }), visits)).toEqual({ startsAt: at(DAY, clock), ...expected });
  });
});
