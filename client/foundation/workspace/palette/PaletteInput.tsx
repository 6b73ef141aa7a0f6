import { useCommandState } from 'cmdk';
import { useLayoutEffect, useState, type RefObject } from 'react';

export interface PaletteInputProps {
  readonly value: string;
  readonly onChange: (value: string) => void;
  readonly placeholder: string;
  /** The list the input drives. */
  readonly list: RefObject<HTMLElement | null>;
}

/**
 * The text box of a command list. It is the list's own combobox, but the typed text stays ours: the list does not
 * filter or move its highlight as the text changes, so the palette decides what stays highlighted.
 */
export function PaletteInput({ value, onChange, placeholder, list }: PaletteInputProps) {
  // Reading the highlighted value renders the input again whenever it moves.
  useCommandState((state) => state.value);
  const [activeId, setActiveId] = useState<string>();
  const [listId, setListId] = useState<string>();

  // After every render, since the highlight lives in the list's markup; the same ids set again render nothing more.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  useLayoutEffect(() => {
    const item = list.current?.querySelector<HTMLElement>('[cmdk-item][aria-selected="true"]') ?? null;
    setActiveId(item?.id);
    setListId(list.current?.id);
    item?.scrollIntoView?.({ block: 'nearest' });
  });

  return (
    <input
      className="palette__input"
      type="text"
      role="combobox"
      aria-expanded="true"
      aria-autocomplete="list"
      aria-controls={listId}
      aria-activedescendant={activeId}
      autoComplete="off"
      spellCheck={false}
      dir="auto"
      placeholder={placeholder}
      aria-label={placeholder}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
