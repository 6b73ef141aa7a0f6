import type { ReactNode } from 'react';
import { useT } from '../../i18n/useLocale';
import { LanguageSwitch } from '../../locale/preferences/LanguageSwitch';
import { ThemeSwitch } from '../../locale/preferences/ThemeSwitch';
import { ProductMark } from '../signin/ProductMark';
import { useWideWindow } from '../signin/useWideWindow';
import '../signin/publicLayout.css';

/** The frame of every screen shown before sign-in: the product, the language and theme switches, the form card. */
export function PublicLayout({ children }: { readonly children: ReactNode }) {
  const t = useT();
  const wide = useWideWindow();
  return (
    <div className="public-layout">
      {wide ? (
        <aside className="public-layout__panel">
          <ProductMark size={96} />
          <p className="public-layout__name">{t('auth.layout.productName')}</p>
          <p className="public-layout__tagline">{t('auth.layout.tagline')}</p>
        </aside>
      ) : null}
      <div className="public-layout__column">
        <header className="public-layout__header">
          {wide ? null : (
            <span className="public-layout__brand">
              <ProductMark size={28} />
              <span>{t('auth.layout.productName')}</span>
            </span>
          )}
          <div className="preference-switches">
            <LanguageSwitch />
            <ThemeSwitch />
          </div>
        </header>
        <main className="public-layout__main">
          <div className="card public-layout__card">{children}</div>
        </main>
      </div>
    </div>
  );
}
