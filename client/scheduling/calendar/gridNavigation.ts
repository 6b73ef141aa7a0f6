// The grid's one tab stop: which slot or block the arrow keys, Home and End lead to.

/** A focusable item of a column: a visit's block or a free slot, with its start minute. */
export interface GridItem {
  readonly key: string;
  readonly kind: 'block' | 'slot';
  readonly start: number;
}

export type GridKey = 'ArrowUp' | 'ArrowDown' | 'ArrowLeft' | 'ArrowRight' | 'Home' | 'End';

/** A column's items in the order the keys walk: by start, a block before a slot that starts with it. */
export function orderItems(items: readonly GridItem[]): GridItem[] {
  return [...items].sort((a, b) => a.start - b.start || (a.kind === b.kind ? 0 : a.kind === 'block' ? -1 : 1));
}

/** The first tab stop: the top-most item of the first column that has one. */
export function firstStop(columns: readonly (readonly GridItem[])[]): string | null {
  for (const column of columns) if (column.length > 0) return column[0]!.key;
  return null;
}

/** Where the item lands in a neighbouring column: the last start at or before its own (the first item there), else the top. */
function landing(column: readonly GridItem[], start: number): GridItem | undefined {
  let best: GridItem | undefined;
  for (const item of column) if (item.start <= start && (best === undefined || item.start > best.start)) best = item;
  return best ?? column[0];
}

/**
 * The item a key moves to from `current`, or null when it stays. Columns hold ordered items (`orderItems`); Left and
 * Right follow the screen, so in right-to-left layout Left goes to the next column.
 */
export function moveFocus(columns: readonly (readonly GridItem[])[], current: string, key: GridKey, direction: 'ltr' | 'rtl'): string | null {
  const columnIndex = columns.findIndex((column) => column.some((item) => item.key === current));
  if (columnIndex === -1) return null;
  const column = columns[columnIndex]!;
  const index = column.findIndex((item) => item.key === current);
  switch (key) {
    case 'ArrowUp':
      return index > 0 ? column[index - 1]!.key : null;
    case 'ArrowDown':
      return index < column.length - 1 ? column[index + 1]!.key : null;
    case 'Home':
      return column[0]!.key;
    case 'End':
      return column[column.length - 1]!.key;
    case 'ArrowLeft':
    case 'ArrowRight': {
      const forward = (key === 'ArrowRight') === (direction === 'ltr');
      for (let next = columnIndex + (forward ? 1 : -1); next >= 0 && next < columns.length; next += forward ? 1 : -1) {
        const target = landing(columns[next]!, column[index]!.start);
        if (target) return target.key;
      }
      return null;
    }
  }
}
