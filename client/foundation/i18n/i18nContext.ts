import { createContext } from 'react';
import type { Direction, Language } from './languages';
import type { Translate } from './translator';

export interface LocaleValue {
  readonly locale: Language;
  readonly dir: Direction;
  readonly t: Translate;
}

export const I18nContext = createContext<LocaleValue | null>(null);
