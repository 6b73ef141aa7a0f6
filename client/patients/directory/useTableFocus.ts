import { useCallback, useEffect, useRef, useState, type KeyboardEvent, type RefObject } from 'react';
import { rowMove } from './tableKeys';

export interface TableFocusOptions {
  /** The search box, where the focus goes back to. */
  readonly searchInput: RefObject<HTMLInputElement | null>;
  /** The search text in the address, and whether its list is still loading. */
  readonly committed: string;
  readonly loading: boolean;
  readonly rowCount: number;
}

/** Keyboard movement between the search box and the table's rows. */
export function useTableFocus({ searchInput, committed, loading, rowCount }: TableFocusOptions) {
  const body = useRef<HTMLTableSectionElement>(null);
  const [wanted, setWanted] = useState<string | null>(null);

  // The first row takes the focus once the list for the text committed with ArrowDown has loaded.
  useEffect(() => {
    if (wanted === null || wanted !== committed || loading) return;
    setWanted(null);
    body.current?.querySelector<HTMLTableRowElement>('tr[data-row]')?.focus();
  }, [wanted, committed, loading, rowCount]);

  const onRowKeyDown = useCallback(
    (event: KeyboardEvent<HTMLTableRowElement>, index: number) => {
      if (event.target !== event.currentTarget) return;
      if (event.key === 'Enter') {
        event.currentTarget.querySelector('a')?.click();
        return;
      }
      const move = rowMove(event.key, index, rowCount);
      if (!move) return;
      event.preventDefault();
      if ('toSearch' in move) searchInput.current?.focus();
      else body.current?.querySelectorAll<HTMLTableRowElement>('tr[data-row]')[move.to]?.focus();
    },
    [rowCount, searchInput],
  );

  return { body, enterTable: setWanted, onRowKeyDown };
}
