import { describe, expect, it } from 'vitest';
import { at, doctor, hours, schedule } from '../testing/scheduleFixture';
import { shadingBands } from './shadingBands';

const SUNDAY = '2026-12-13';
const WINDOW = { start: 480, end: 1200 };
const branch = schedule({
  openingHours: hours({ 0: [['09:00', '13:00'], ['14:00', '18:00']], 1: [] }),
  breaks: hours({ 0: [['11:00', '11:30']] }),
});

const bands = (result: ReturnType<typeof shadingBands>) => result.map((band) => `${band.kind} ${band.start}-${band.end}${band.name ? ` ${band.name}` : ''}`);

describe('shading of a column', () => {
  it.each<[string, Parameters<typeof shadingBands>, string[]]>([
    ['closed hours and breaks', [branch, SUNDAY, WINDOW], ['closed 480-540', 'break 660-690', 'closed 780-840', 'closed 1080-1200']],
    ['a day closed all day', [branch, '2026-12-14', WINDOW], ['closed 480-1200']],
    ['a weekday not written is open all day', [branch, '2026-12-15', WINDOW], []],
    ['a holiday over everything else', [schedule({ ...branch, holidays: [{ name: 'Eid', startsOn: '2026-12-12', endsOn: '2026-12-13' }] }), SUNDAY, WINDOW], ['holiday 480-1200 Eid']],
    ['a doctor without working hours only off on time off', [branch, SUNDAY, WINDOW, doctor('a', { timeOff: [{ startsAt: at(SUNDAY, '15:00'), endsAt: at(SUNDAY, '16:00') }] })],
      ['closed 480-540', 'break 660-690', 'closed 780-840', 'off 900-960', 'closed 1080-1200']],
    ['a doctor’s hours shade the open time they do not work', [branch, SUNDAY, WINDOW, doctor('a', { workingHours: hours({ 0: [['10:00', '16:00']] }) })],
      ['closed 480-540', 'off 540-600', 'break 660-690', 'closed 780-840', 'off 960-1080', 'closed 1080-1200']],
    ['a doctor off that weekday', [branch, SUNDAY, WINDOW, doctor('a', { workingHours: hours({ 0: [] }) })],
      ['closed 480-540', 'off 540-780', 'break 660-690', 'closed 780-840', 'off 840-1080', 'closed 1080-1200']],
    ['time off from the day before, cut to the window', [schedule(), SUNDAY, WINDOW, doctor('a', { timeOff: [{ startsAt: at('2026-12-12', '20:00'), endsAt: at(SUNDAY, '10:00') }] })],
      ['off 480-600']],
  ])('%s', (_, args, expected) => {
    expect(bands(shadingBands(...args))).toEqual(expected);
  });
});
