import { useCallback, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import type { Direction } from '../../foundation/i18n/languages';
import { firstStop, moveFocus, type GridItem, type GridKey } from './gridNavigation';

const GRID_KEYS: ReadonlySet<string> = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End']);

/**
 * The grid's one tab stop over its slots and blocks: which item holds it, and the key handler that moves it (Left and
 * Right follow the screen in either direction). Items are found in the grid element by their `data-grid-key`.
 */
export function useGridFocus(columns: readonly (readonly GridItem[])[], direction: Direction) {
  const grid = useRef<HTMLDivElement>(null);
  const [chosen, setChosen] = useState<string | null>(null);
  const known = useMemo(() => new Set(columns.flatMap((column) => column.map((item) => item.key))), [columns]);
  const current = chosen !== null && known.has(chosen) ? chosen : firstStop(columns);

  const focusItem = useCallback((key: string) => {
    setChosen(key);
    const items = grid.current?.querySelectorAll<HTMLElement>('[data-grid-key]') ?? [];
    const element = Array.from(items).find((item) => item.dataset.gridKey === key);
    element?.focus();
    element?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }, []);

  const onKeyDown = useCallback(
    (event: KeyboardEvent) => {
      if (!GRID_KEYS.has(event.key) || current === null || event.altKey || event.ctrlKey || event.metaKey) return;
      const target = (event.target as HTMLElement).closest<HTMLElement>('[data-grid-key]');
      if (!target || !grid.current?.contains(target)) return;
      event.preventDefault();
      const next = moveFocus(columns, target.dataset.gridKey!, event.key as GridKey, direction === 'rtl' ? 'rtl' : 'ltr');
      if (next !== null) focusItem(next);
    },
    [columns, current, direction, focusItem],
  );

  return { grid, current, onKeyDown, onFocusItem: setChosen };
}
