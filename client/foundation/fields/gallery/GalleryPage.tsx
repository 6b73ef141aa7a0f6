import { useState } from 'react';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import { DateFieldsGallery } from '../date/DateFieldsGallery';
import { MoneyFieldsGallery } from '../money/MoneyFieldsGallery';
import { NumberFieldsGallery } from '../number/NumberFieldsGallery';
import { LanguageSwitch } from './LanguageSwitch';
import './gallery.css';

/**
 * Every shared field on one page, in the chosen language and its direction. Development only: the captions are
 * for developers and stay in English.
 */
export function GalleryPage() {
  const [locale, setLocale] = useState<Language>('en');
  return (
    <I18nProvider locale={locale}>
      <main className="gallery">
        <header className="gallery__header">
          <h1 lang="en" dir="ltr">Shared fields</h1>
          <LanguageSwitch value={locale} onChange={setLocale} />
        </header>
        <NumberFieldsGallery />
        <MoneyFieldsGallery />
        <DateFieldsGallery />
      </main>
    </I18nProvider>
  );
}
