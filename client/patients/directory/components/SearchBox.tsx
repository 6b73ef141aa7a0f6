import type { KeyboardEvent, RefObject } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import { SEARCH_MAX_LENGTH } from '../useSearchBox';

export interface SearchBoxProps {
  readonly input: RefObject<HTMLInputElement | null>;
  readonly text: string;
  readonly onType: (text: string) => void;
  readonly onClear: () => void;
  readonly onKeyDown: (event: KeyboardEvent<HTMLInputElement>) => void;
}

/** The directory's search field with its clear button. */
export function SearchBox({ input, text, onType, onClear, onKeyDown }: SearchBoxProps) {
  const t = useT();
  return (
    <div className="directory-search" role="search">
      <input
        ref={input}
        type="search"
        className="directory-search__input"
        aria-label={t('patients.directory.search.label')}
        placeholder={t('patients.directory.search.placeholder')}
        maxLength={SEARCH_MAX_LENGTH}
        dir="auto"
        spellCheck={false}
        autoComplete="off"
        aria-keyshortcuts="/"
        value={text}
        onChange={(event) => onType(event.target.value)}
        onKeyDown={onKeyDown}
      />
      {text !== '' && (
        <button type="button" className="directory-search__clear" aria-label={t('patients.directory.search.clear')} onClick={onClear}>
          <span aria-hidden="true">×</span>
        </button>
      )}
    </div>
  );
}
