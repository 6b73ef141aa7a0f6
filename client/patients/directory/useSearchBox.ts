import { useCallback, useEffect, useRef, useState, type KeyboardEvent, type RefObject } from 'react';
import { isDialogOpen, isTypingTarget } from '../../foundation/workspace/keyboard/keyboardContext';

/** Typing is committed to the address this long after the last keystroke. */
export const SEARCH_COMMIT_DELAY_MS = 300;
export const SEARCH_MAX_LENGTH = 100;

/** True when "/" should move the focus to the search box: no modifier, not typing elsewhere, no dialog open. */
export function takesSlash(event: globalThis.KeyboardEvent): boolean {
  if (event.key !== '/' || event.defaultPrevented) return false;
  if (event.ctrlKey || event.metaKey || event.altKey || event.shiftKey) return false;
  if (event.target instanceof HTMLInputElement || isTypingTarget(event.target)) return false;
  return !isDialogOpen();
}

export interface SearchBoxOptions {
  readonly input: RefObject<HTMLInputElement | null>;
  /** The search text in the address. */
  readonly committed: string;
  readonly commit: (text: string) => void;
  /** Asked for by ArrowDown, after the text is committed. */
  readonly enterTable: (committedText: string) => void;
}

/** The search box's text, its delayed commit and its keys, and "/" from anywhere on the screen. */
export function useSearchBox({ input, committed, commit, enterTable }: SearchBoxOptions) {
  // `seen` is the address's text the box last followed; `sent` the text it last committed itself. A change of the
  // address from elsewhere (a cleared filter, back navigation) replaces what the box holds; its own commit does not.
  const [draft, setDraft] = useState({ text: committed, seen: committed, sent: null as string | null });
  if (draft.seen !== committed) {
    setDraft({ text: committed === draft.sent ? draft.text : committed, seen: committed, sent: null });
  }
  const text = draft.text;
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const commitNow = useCallback(
    (value: string) => {
      clearTimeout(timer.current);
      setDraft((current) => ({ ...current, text: value, sent: value }));
      if (value !== committed) commit(value);
    },
    [commit, committed],
  );

  const type = useCallback(
    (value: string) => {
      setDraft((current) => ({ ...current, text: value }));
      clearTimeout(timer.current);
      timer.current = setTimeout(() => commitNow(value), SEARCH_COMMIT_DELAY_MS);
    },
    [commitNow],
  );
  useEffect(() => () => clearTimeout(timer.current), []);

  const clear = useCallback(() => {
    commitNow('');
    input.current?.focus();
  }, [commitNow, input]);

  const onKeyDown = useCallback(
    (event: KeyboardEvent<HTMLInputElement>) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        commitNow(text);
      } else if (event.key === 'Escape' && text !== '') {
        event.preventDefault();
        commitNow('');
      } else if (event.key === 'ArrowDown') {
        event.preventDefault();
        commitNow(text);
        enterTable(text);
      }
    },
    [commitNow, text, enterTable],
  );

  useEffect(() => {
    const onWindowKey = (event: globalThis.KeyboardEvent) => {
      if (!takesSlash(event)) return;
      event.preventDefault();
      input.current?.focus();
    };
    window.addEventListener('keydown', onWindowKey);
    return () => window.removeEventListener('keydown', onWindowKey);
  }, [input]);

  return { text, type, clear, onKeyDown };
}
