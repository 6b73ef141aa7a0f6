import { describe, expect, it } from 'vitest';
import { buildChartLayout, type Dentition } from '../teeth/chartLayout';
import { chartCommand, type KeyInput } from './chartKeys';
import { keepOnChart, moveFocus, selectRectangle, toggleTooth, withParts, withTeeth, type ChartGrid, type FocusMove } from './selection';

function grid(dentition: Dentition, primaryTeeth: number[] = []): ChartGrid {
  const layout = buildChartLayout({
    dentition, primaryTeeth, findings: [], operations: [], filter: 'ALL', notation: 'FDI', showRejected: false,
  });
  return { upper: layout.upper.map((t) => t.code), lower: layout.lower.map((t) => t.code) };
}

const ADULT = grid('ADULT');
const CHILD = grid('CHILD');

describe('selection', () => {
  it('toggles teeth in ascending order and keeps parts only on the same single tooth', () => {
    let selection = toggleTooth(withTeeth({ teeth: [], parts: [] }, []), 21);
    selection = withParts(selection, ['m', 'o']);
    expect(selection).toEqual({ teeth: [21], parts: ['m', 'o'] });
    expect(withTeeth(selection, [21])).toEqual({ teeth: [21], parts: ['m', 'o'] });
    selection = toggleTooth(selection, 11);
    expect(selection).toEqual({ teeth: [11, 21], parts: [] });
    expect(withParts(selection, ['o'])).toEqual(selection);
    expect(toggleTooth(toggleTooth(selection, 11), 11)).toEqual({ teeth: [11, 21], parts: [] });
  });

  it.each([
    ['one row, left to right', ADULT, 16, 13, [], [13, 14, 15, 16]],
    ['across the midline', ADULT, 12, 22, [], [11, 12, 21, 22]],
    ['both rows', ADULT, 16, 44, [], [14, 15, 16, 44, 45, 46]],
    ['added to what was selected', ADULT, 38, 37, [11], [11, 37, 38]],
    ['child rows', CHILD, 55, 84, [], [54, 55, 84, 85]],
    ['a target off the chart changes nothing', CHILD, 55, 16, [51], [51]],
  ] as [string, ChartGrid, number, number, number[], number[]][])('rectangle: %s', (_name, rows, anchor, target, before, after) => {
    expect(selectRectangle({ teeth: before, parts: [] }, rows, anchor, target).teeth).toEqual(after);
  });

  it('drops teeth that leave the chart, and a child chart drops permanent 16', () => {
    expect(keepOnChart({ teeth: [16, 55], parts: [] }, CHILD)).toEqual({ teeth: [55], parts: [] });
    const kept = { teeth: [16], parts: ['o'] };
    expect(keepOnChart(kept, ADULT)).toBe(kept);
  });
});

describe('roving focus', () => {
  it.each([
    [ADULT, 18, 'left', 18], [ADULT, 18, 'right', 17], [ADULT, 11, 'right', 21], [ADULT, 28, 'right', 28],
    [ADULT, 18, 'down', 48], [ADULT, 36, 'up', 26], [ADULT, 36, 'down', 26],
    [ADULT, 13, 'home', 18], [ADULT, 43, 'end', 38],
    [CHILD, 65, 'down', 75], [CHILD, 18, 'right', 55],
    [grid('MIXED', [55]), 16, 'right', 55],
  ] as [ChartGrid, number, FocusMove, number][])('from %#: %i %s goes to %i', (rows, from, move, to) => {
    expect(moveFocus(rows, from, move)).toBe(to);
  });

  it('clamps to the shorter row', () => {
    const uneven: ChartGrid = { upper: [18, 17, 16], lower: [48] };
    expect(moveFocus(uneven, 16, 'down')).toBe(48);
  });
});

describe('chart keys', () => {
  const key = (over: Partial<KeyInput>): KeyInput => ({
    key: '', code: '', shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, ...over,
  });
  it.each([
    [key({ key: 'ArrowLeft' }), { type: 'move', move: 'left', extend: false }],
    [key({ key: 'ArrowDown', shiftKey: true }), { type: 'move', move: 'down', extend: true }],
    [key({ key: 'End' }), { type: 'move', move: 'end', extend: false }],
    [key({ key: 'ArrowUp', ctrlKey: true }), null],
    [key({ key: ' ' }), { type: 'toggle' }],
    [key({ key: 'Escape' }), { type: 'clear' }],
    [key({ key: 'Enter' }), { type: 'panel' }],
    [key({ key: 'f', code: 'KeyF' }), { type: 'record' }],
    [key({ key: 'ب', code: 'KeyF' }), { type: 'record' }],
    [key({ key: 'F', code: 'KeyF', shiftKey: true }), null],
    [key({ key: 'f', code: 'KeyF', ctrlKey: true }), null],
    [key({ key: 'f', code: 'KeyF', altKey: true }), null],
    [key({ key: 'p', code: 'KeyP' }), null],
  ])('%j', (input, command) => {
    expect(chartCommand(input)).toEqual(command);
  });
});
