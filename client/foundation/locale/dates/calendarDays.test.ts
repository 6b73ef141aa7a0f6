import { afterEach, describe, expect, it, vi } from 'vitest';
import { addDays, compareDays, dayLabel, todayInZone, zonedDateTimeToIso } from './calendarDays';

describe('todayInZone', () => {
  it.each([
    ['2024-03-10T22:30:00Z', 'Asia/Baghdad', '2024-03-11'],
    ['2024-03-10T20:59:59Z', 'Asia/Baghdad', '2024-03-10'],
    ['2024-03-10T21:00:00Z', 'Asia/Baghdad', '2024-03-11'],
    ['2024-03-10T22:30:00Z', 'America/New_York', '2024-03-10'],
    ['2024-01-01T03:00:00Z', 'America/Los_Angeles', '2023-12-31'],
    ['2024-03-10T10:30:00Z', 'Pacific/Kiritimati', '2024-03-11'],
  ])('%s in %s is %s', (instant, zone, day) => {
    expect(todayInZone(zone, instant)).toBe(day);
    expect(todayInZone(zone, new Date(instant))).toBe(day);
  });

  it('reads the clock when no instant is given', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2024-06-30T21:30:00Z'));
    expect(todayInZone('Asia/Baghdad')).toBe('2024-07-01');
    expect(todayInZone('Europe/Berlin')).toBe('2024-06-30');
    vi.useRealTimers();
  });
});

describe('zonedDateTimeToIso', () => {
  it.each([
    // No daylight saving in Baghdad: always UTC+3.
    ['2024-03-10', 9, 0, 'Asia/Baghdad', '2024-03-10T06:00:00.000Z'],
    ['2024-01-01', 0, 30, 'Asia/Baghdad', '2023-12-31T21:30:00.000Z'],
    // Ordinary times either side of the changes.
    ['2024-03-09', 2, 30, 'America/New_York', '2024-03-09T07:30:00.000Z'],
    ['2024-03-11', 2, 30, 'America/New_York', '2024-03-11T06:30:00.000Z'],
    ['2024-07-01', 12, 0, 'Europe/Berlin', '2024-07-01T10:00:00.000Z'],
    ['2024-12-01', 12, 0, 'Europe/Berlin', '2024-12-01T11:00:00.000Z'],
  ])('%s %i:%i in %s is %s', (day, hours, minutes, zone, iso) => {
    expect(zonedDateTimeToIso(day, hours, minutes, zone)).toBe(iso);
  });

  it.each([
    // 02:00–02:59 does not exist on spring-forward nights: 02:30 is read as 03:30 in the new offset.
    ['2024-03-10', 2, 30, 'America/New_York', '2024-03-10T07:30:00.000Z'],
    ['2024-03-31', 2, 30, 'Europe/Berlin', '2024-03-31T01:30:00.000Z'],
    // Lord Howe Island moves by half an hour: 02:15 is read as 02:45.
    ['2024-10-06', 2, 15, 'Australia/Lord_Howe', '2024-10-05T15:45:00.000Z'],
  ])('a skipped time moves forward by the gap: %s %i:%i in %s', (day, hours, minutes, zone, iso) => {
    expect(zonedDateTimeToIso(day, hours, minutes, zone)).toBe(iso);
  });

  it.each([
    // 01:30 happens twice in New York on 3 November 2024 (EDT, then EST): the first one.
    ['2024-11-03', 1, 30, 'America/New_York', '2024-11-03T05:30:00.000Z'],
    // 02:30 happens twice in Berlin on 27 October 2024 (CEST, then CET): the first one.
    ['2024-10-27', 2, 30, 'Europe/Berlin', '2024-10-27T00:30:00.000Z'],
  ])('a repeated time takes the earlier instant: %s %i:%i in %s', (day, hours, minutes, zone, iso) => {
    expect(zonedDateTimeToIso(day, hours, minutes, zone)).toBe(iso);
  });

  it.each<[string, number, number]>([
    ['2024-02-30', 9, 0],
    ['2024-3-1', 9, 0],
    ['2024-03-01', 24, 0],
    ['2024-03-01', 9, 60],
  ])('refuses %s %i:%i', (day, hours, minutes) => {
    expect(() => zonedDateTimeToIso(day, hours, minutes, 'Asia/Baghdad')).toThrow(RangeError);
  });
});

describe('dayLabel', () => {
  const originalZone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = originalZone;
  });

  it.each(['Pacific/Kiritimati', 'Pacific/Pago_Pago', 'America/Los_Angeles', 'Asia/Baghdad', 'UTC'])(
    'never shifts the day on a device in %s',
    async (zone) => {
      process.env.TZ = zone;
      // A fresh copy of the module, so no formatter built under another device zone is reused.
      vi.resetModules();
      const fresh = await import('./calendarDays');
      expect(fresh.dayLabel('2024-03-10', 'en')).toBe('Mar 10, 2024');
      expect(fresh.dayLabel('2024-01-01', 'en')).toBe('Jan 1, 2024');
      expect(fresh.dayLabel('2024-12-31', 'en')).toBe('Dec 31, 2024');
    },
  );

  it('uses Latin digits in Arabic', () => {
    const label = dayLabel('2024-12-31', 'ar');
    expect(label).not.toMatch(/[\u0660-\u0669\u06f0-\u06f9]/);
    expect(label).toMatch(/31.*12.*2024|31.*2024/);
  });

  it('refuses text that is not a calendar day', () => {
    expect(() => dayLabel('2024-02-30', 'en')).toThrow(RangeError);
    expect(() => dayLabel('10/03/2024', 'en')).toThrow(RangeError);
  });
});

describe('addDays and compareDays', () => {
  it.each<[string, number, string]>([
    ['2024-02-28', 1, '2024-02-29'],
    ['2023-02-28', 1, '2023-03-01'],
    ['2024-12-31', 1, '2025-01-01'],
    ['2024-03-01', -1, '2024-02-29'],
    ['2024-03-31', -30, '2024-03-01'],
    ['2024-03-10', 0, '2024-03-10'],
    // Across a daylight-saving change days stay whole.
    ['2024-03-09', 2, '2024-03-11'],
  ])('%s + %i days is %s', (day, count, expected) => {
    expect(addDays(day, count)).toBe(expected);
  });

  it('orders days', () => {
    expect(compareDays('2024-03-09', '2024-03-10')).toBeLessThan(0);
    expect(compareDays('2024-03-10', '2024-03-10')).toBe(0);
    expect(compareDays('2025-01-01', '2024-12-31')).toBeGreaterThan(0);
    expect(['2024-10-02', '2024-09-30', '2024-10-01'].sort(compareDays)).toEqual(['2024-09-30', '2024-10-01', '2024-10-02']);
  });
});
