import type { RefObject } from 'react';
import { useT } from '../../i18n/useLocale';

/** The first thing the keyboard reaches: it moves the focus past the navigation to the screen itself. */
export function SkipLink({ target }: { readonly target: RefObject<HTMLElement | null> }) {
  const t = useT();
  return (
    <a
      className="skip-link"
      href="#main-content"
      onClick={(event) => {
        event.preventDefault();
        target.current?.focus();
      }}
    >
      {t('shell.skipToContent')}
    </a>
  );
}
