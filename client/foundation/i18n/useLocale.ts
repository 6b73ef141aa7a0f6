import { useContext } from 'react';
import { I18nContext, type LocaleValue } from './i18nContext';
import type { Translate } from './translator';

export function useLocale(): LocaleValue {
  const value = useContext(I18nContext);
  if (!value) throw new Error('useT and useLocale need an I18nProvider above them');
  return value;
}

export function useT(): Translate {
  return useLocale().t;
}
