import { useCallback, useMemo, useState } from 'react';
import { useShell } from '../../foundation/shell/context/useShell';
import { columnStorageKey, hiddenColumns, storeHiddenColumns, type ColumnId, type TableId } from './columns';

function readStored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function writeStored(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Without storage the choice lasts as long as the screen.
  }
}

/** The table's hidden columns, remembered per clinic and user. */
export function useColumnChoice(table: TableId) {
  const { me } = useShell();
  const key = columnStorageKey(me.company.id, me.user.id);
  const [stored, setStored] = useState<{ key: string; text: string | null }>(() => ({ key, text: readStored(key) }));
  const text = stored.key === key ? stored.text : readStored(key);
  const hidden = useMemo(() => hiddenColumns(text, table), [text, table]);

  const setHidden = useCallback(
    (column: ColumnId, hide: boolean) => {
      const next = new Set(hidden);
      if (hide) next.add(column);
      else next.delete(column);
      const written = storeHiddenColumns(text, table, next);
      writeStored(key, written);
      setStored({ key, text: written });
    },
    [hidden, text, table, key],
  );
  return { hidden, setHidden };
}
