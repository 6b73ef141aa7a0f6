import type { Ref } from 'react';
import { useT } from '../../i18n/useLocale';
import { isApplePlatform } from '../keyboard/keyboardContext';

export interface SearchTriggerProps {
  readonly ref?: Ref<HTMLButtonElement>;
  readonly onOpen: () => void;
}

/** The top bar's way into the command palette, with its shortcut laid out left to right in every language. */
export function SearchTrigger({ ref, onOpen }: SearchTriggerProps) {
  const t = useT();
  return (
    <button ref={ref} type="button" className="search-trigger" aria-haspopup="dialog" onClick={onOpen}>
      <svg aria-hidden="true" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" strokeWidth="2">
        <circle cx="11" cy="11" r="7" />
        <path d="m20 20-3.5-3.5" />
      </svg>
      <span className="search-trigger__text">{t('search.trigger')}</span>
      <kbd className="search-trigger__keys" dir="ltr">
        {isApplePlatform() ? '⌘K' : 'Ctrl K'}
      </kbd>
    </button>
  );
}
