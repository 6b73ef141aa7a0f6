import appAr from '../app/messages.ar.json';
import appEn from '../app/messages.en.json';
import sessionAr from '../session/messages.ar.json';
import sessionEn from '../session/messages.en.json';
import signInAr from '../session/signin/messages.ar.json';
import signInEn from '../session/signin/messages.en.json';
import passwordAr from '../session/password/messages.ar.json';
import passwordEn from '../session/password/messages.en.json';
import linksAr from '../session/links/messages.ar.json';
import linksEn from '../session/links/messages.en.json';
import localePreferencesAr from '../locale/preferences/messages.ar.json';
import localePreferencesEn from '../locale/preferences/messages.en.json';
import localeNumbersAr from '../locale/numbers/messages.ar.json';
import localeNumbersEn from '../locale/numbers/messages.en.json';
import localeDatesAr from '../locale/dates/messages.ar.json';
import localeDatesEn from '../locale/dates/messages.en.json';
import { mergeCatalogueParts, type Catalogue } from './catalogue';
import rootAr from './messages.ar.json';
import rootEn from './messages.en.json';
import type { Language } from './languages';
import type { Catalogues } from './translator';

/**
 * The texts a module brings with its screens: its catalogue parts in each language. A module lists them in its own
 * `texts.ts` and its routes load them with the screen's code through `withTexts`.
 */
export type ModuleTexts = Readonly<Record<Language, readonly Catalogue[]>>;

/**
 * The texts of the sign-in and e-mailed-link screens and of what every page shows: on hand from the first screen.
 * The signed-in area adds the shell's, the workspace's and the shared fields' as it loads (`foundation/app/signedInTexts.ts`).
 */
const FOUNDATION_TEXTS: ModuleTexts = {
  en: [
    rootEn,
    sessionEn,
    signInEn,
    passwordEn,
    linksEn,
    appEn,
    localePreferencesEn,
    localeNumbersEn,
    localeDatesEn,
  ],
  ar: [
    rootAr,
    sessionAr,
    signInAr,
    passwordAr,
    linksAr,
    appAr,
    localePreferencesAr,
    localeNumbersAr,
    localeDatesAr,
  ],
};

const added = new Set<ModuleTexts>();
const listeners = new Set<() => void>();

function merged(): Catalogues {
  const all = [FOUNDATION_TEXTS, ...added];
  const inLanguage = (language: Language) => mergeCatalogueParts(all.flatMap((texts) => texts[language]));
  return { en: inLanguage('en'), ar: inLanguage('ar') };
}

let current = merged();

/** The catalogues as they stand: the foundation's texts and those of every module loaded so far. */
export function currentCatalogues(): Catalogues {
  return current;
}

/** Adds a module's texts (once; adding the same texts again changes nothing) and tells every listener. */
export function addModuleTexts(texts: ModuleTexts): void {
  if (added.has(texts)) return;
  added.add(texts);
  try {
    current = merged();
  } catch (error) {
    added.delete(texts);
    throw error;
  }
  for (const listener of listeners) listener();
}

export function subscribeToCatalogues(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}
