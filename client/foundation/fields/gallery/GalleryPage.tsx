import { I18nProvider } from '../../i18n/I18nProvider';
import { DateFieldsGallery } from '../date/DateFieldsGallery';
import { MoneyFieldsGallery } from '../money/MoneyFieldsGallery';
import { NumberFieldsGallery } from '../number/NumberFieldsGallery';
import { LanguageSwitch } from '../../locale/preferences/LanguageSwitch';
import { ThemeSwitch } from '../../locale/preferences/ThemeSwitch';
import './gallery.css';

/**
 * Every shared field on one page, in the device's chosen language, direction and theme. Development only: the captions are
 * for developers and stay in English.
 */
export function GalleryPage() {
  return (
    <I18nProvider locale="en">
      <main className="gallery">
        <header className="gallery__header">
          <h1 lang="en" dir="ltr">Shared fields</h1>
          <LanguageSwitch />
          <ThemeSwitch />
        </header>
        <NumberFieldsGallery />
        <MoneyFieldsGallery />
        <DateFieldsGallery />
      </main>
    </I18nProvider>
  );
}
