import { describe, expect, it } from 'vitest';
import { at, doctor, hours, schedule, visit } from '../testing/scheduleFixture';
import { firstFreeSlot } from './firstFreeSlot';

const DAY = '2026-12-13';
const branch = schedule({ openingHours: hours({ 0: [['09:00', '17:00']] }), breaks: hours({ 0: [['12:00', '13:00']] }) });
const thirty = doctor('a', { defaultAppointmentMinutes: 30 });

describe('the first free slot of a doctor today', () => {
  it.each<[string, number, ReturnType<typeof visit>[], string | null, Partial<typeof thirty>?]>([
    ['before opening: the opening', 7 * 60, [], '09:00'],
    ['now rounded up to the slot', 9 * 60 + 1, [], '09:15'],
    ['after the doctor’s visits', 9 * 60, [visit(DAY, '09:00', '09:45'), visit(DAY, '09:45', '10:10')], '10:15'],
    ['a gap too short for the doctor’s length is skipped', 11 * 60, [visit(DAY, '11:45', '12:00')], '11:00'],
    ['the break is skipped', 11 * 60 + 31, [], '13:00'],
    ['another doctor’s and cancelled visits do not count', 9 * 60, [visit(DAY, '09:00', '10:00', { doctorId: 'b' }), visit(DAY, '09:00', '10:00', { status: 'CANCELED' })], '09:00'],
    ['none left today', 16 * 60 + 31, [], null],
    ['the slot length without a usual length', 16 * 60 + 40, [], '16:45', { defaultAppointmentMinutes: null }],
    ['the doctor’s time off', 9 * 60, [], '11:00', { timeOff: [{ startsAt: at(DAY, '08:00'), endsAt: at(DAY, '11:00') }] }],
  ])('%s', (_, now, visits, expected, change) => {
    const found = firstFreeSlot(branch, { ...thirty, ...change }, DAY, now, visits);
    expect(found).toBe(expected === null ? null : at(DAY, expected));
  });
});
