import { useT } from '../../i18n/useLocale';
import type { RemoteSearch } from './useRemoteSearch';

export interface SearchStatusProps {
  readonly search: RemoteSearch<unknown>;
  /** Catalogue keys of the two lines: while searching, and when nothing was found. */
  readonly searchingKey: string;
  readonly nothingKey: string;
}

/** A polite line that says how a search is going: running, found nothing, or failed with its code's message. */
export function SearchStatus({ search, searchingKey, nothingKey }: SearchStatusProps) {
  const t = useT();
  let text = '';
  if (search.error) text = t(`errors.${search.error.code}`);
  else if (search.searching) text = t(searchingKey);
  else if (search.foundNothing) text = t(nothingKey);
  return (
    <p className="palette__status" role="status">
      {text}
    </p>
  );
}
