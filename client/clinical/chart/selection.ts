// The chart's selection (teeth plus the parts picked on a single tooth) and the roving focus over the two rows.

export interface ChartSelection {
  /** Ascending tooth codes. */
  teeth: number[];
  /** Parts picked on the tooth, kept only while that tooth is the only one selected. */
  parts: string[];
}

export interface ChartGrid {
  upper: readonly number[];
  lower: readonly number[];
}

export const NO_SELECTION: ChartSelection = { teeth: [], parts: [] };

/** A selection of these teeth; the parts survive only when the same single tooth stays the only one. */
export function withTeeth(previous: ChartSelection, teeth: Iterable<number>): ChartSelection {
  const sorted = [...new Set(teeth)].sort((a, b) => a - b);
  const same = sorted.length === 1 && previous.teeth.length === 1 && previous.teeth[0] === sorted[0];
  return { teeth: sorted, parts: same ? previous.parts : [] };
}

export function toggleTooth(selection: ChartSelection, code: number): ChartSelection {
  const has = selection.teeth.includes(code);
  return withTeeth(selection, has ? selection.teeth.filter((tooth) => tooth !== code) : [...selection.teeth, code]);
}

function locate(grid: ChartGrid, code: number): { row: 0 | 1; column: number } | null {
  const upper = grid.upper.indexOf(code);
  if (upper >= 0) return { row: 0, column: upper };
  const lower = grid.lower.indexOf(code);
  return lower >= 0 ? { row: 1, column: lower } : null;
}

/** Adds the rectangle of teeth between the anchor and the target in the two-row grid. */
export function selectRectangle(selection: ChartSelection, grid: ChartGrid, anchor: number, target: number): ChartSelection {
  const from = locate(grid, anchor) ?? locate(grid, target);
  const to = locate(grid, target);
  if (from === null || to === null) return selection;
  const rows = [grid.upper, grid.lower].slice(Math.min(from.row, to.row), Math.max(from.row, to.row) + 1);
  const [left, right] = [Math.min(from.column, to.column), Math.max(from.column, to.column)];
  const inside = rows.flatMap((row) => row.slice(left, right + 1));
  return withTeeth(selection, [...selection.teeth, ...inside]);
}

/** The selection without teeth that are no longer on the chart. */
export function keepOnChart(selection: ChartSelection, grid: ChartGrid): ChartSelection {
  const teeth = selection.teeth.filter((tooth) => locate(grid, tooth) !== null);
  return teeth.length === selection.teeth.length ? selection : withTeeth(selection, teeth);
}

/** The picked parts, only while exactly one tooth is selected. */
export function withParts(selection: ChartSelection, parts: string[]): ChartSelection {
  return selection.teeth.length === 1 ? { teeth: selection.teeth, parts } : selection;
}

export type FocusMove = 'left' | 'right' | 'up' | 'down' | 'home' | 'end';

/** Where the roving focus goes: along the row, to the same column of the other row (clamped), or to a row's end. */
export function moveFocus(grid: ChartGrid, focused: number, move: FocusMove): number {
  const at = locate(grid, focused);
  const first = grid.upper[0] ?? grid.lower[0] ?? focused;
  if (at === null) return first;
  const row = at.row === 0 ? grid.upper : grid.lower;
  const other = at.row === 0 ? grid.lower : grid.upper;
  const pick = (list: readonly number[], index: number) => list[Math.max(0, Math.min(list.length - 1, index))] ?? focused;
  switch (move) {
    case 'left': return pick(row, at.column - 1);
    case 'right': return pick(row, at.column + 1);
    case 'up':
    case 'down': return other.length === 0 ? focused : pick(other, at.column);
    case 'home': return pick(row, 0);
    default: return pick(row, row.length - 1);
  }
}

/** The focused tooth while it stays on the chart, else the first tooth of the upper row. */
export function focusOnChart(grid: ChartGrid, focused: number): number {
  return locate(grid, focused) !== null ? focused : (grid.upper[0] ?? grid.lower[0] ?? focused);
}
