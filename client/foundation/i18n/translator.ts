import { IntlMessageFormat } from 'intl-messageformat';
import { TYPE, type MessageFormatElement } from '@formatjs/icu-messageformat-parser';
import { lookUp, type Catalogue } from './catalogue';
import { FALLBACK_LANGUAGE, formattingTag, type Language } from './languages';

export type TranslationValue = string | number | boolean | Date | null | undefined;
export type TranslationValues = Readonly<Record<string, TranslationValue>>;
export type Translate = (key: string, values?: TranslationValues) => string;
export type Catalogues = Readonly<Record<Language, Catalogue>>;

/** Receives keys that could not be translated; the user sees the key itself. */
export type TranslationErrorHandler = (key: string, error: unknown) => void;

const FIRST_STRONG_ISOLATE = '\u2068';
const POP_DIRECTIONAL_ISOLATE = '\u2069';

interface CompiledMessage {
  readonly format: IntlMessageFormat;
  /** Arguments that only fill plain placeholders: string values for them are isolated. */
  readonly plainArguments: ReadonlySet<string>;
}

/** Compiled messages per catalogue, language and key, so translators rebuilt for the same catalogue reuse them. */
const compiledCache = new WeakMap<Catalogue, Map<string, CompiledMessage>>();

function compiledFor(catalogue: Catalogue): Map<string, CompiledMessage> {
  let perCatalogue = compiledCache.get(catalogue);
  if (!perCatalogue) {
    perCatalogue = new Map();
    compiledCache.set(catalogue, perCatalogue);
  }
  return perCatalogue;
}

function compile(message: string, language: Language): CompiledMessage {
  const format = new IntlMessageFormat(message, formattingTag(language));
  const plain = new Set<string>();
  const selectors = new Set<string>();
  collectArguments(format.getAst(), plain, selectors);
  for (const selector of selectors) plain.delete(selector);
  return { format, plainArguments: plain };
}

function collectArguments(elements: readonly MessageFormatElement[], plain: Set<string>, selectors: Set<string>): void {
  for (const element of elements) {
    if (element.type === TYPE.argument) plain.add(element.value);
    if (element.type === TYPE.plural || element.type === TYPE.select) {
      selectors.add(element.value);
      for (const option of Object.values(element.options)) collectArguments(option.value, plain, selectors);
    }
    if (element.type === TYPE.tag) collectArguments(element.children, plain, selectors);
  }
}

function isolatePlainValues(values: TranslationValues, plainArguments: ReadonlySet<string>): Record<string, TranslationValue> {
  const result: Record<string, TranslationValue> = { ...values };
  for (const [name, value] of Object.entries(values)) {
    if (typeof value === 'string' && plainArguments.has(name)) {
      result[name] = FIRST_STRONG_ISOLATE + value + POP_DIRECTIONAL_ISOLATE;
    }
  }
  return result;
}

/**
 * The translator for one language: the key's message in that language, else in English, formatted with the
 * language's formatting tag; the key itself when it is missing or cannot be formatted.
 */
export function createTranslator(
  language: Language,
  catalogues: Catalogues,
  onError: TranslationErrorHandler = () => undefined,
): Translate {
  const catalogue = catalogues[language];
  const fallback = catalogues[FALLBACK_LANGUAGE];
  const cache = compiledFor(catalogue);

  return (key, values = {}) => {
    try {
      const cacheKey = `${language}:${key}`;
      let compiled = cache.get(cacheKey);
      if (!compiled) {
        const message = lookUp(catalogue, key) ?? lookUp(fallback, key);
        if (message === undefined) {
          onError(key, new Error(`Missing message "${key}"`));
          return key;
        }
        compiled = compile(message, language);
        cache.set(cacheKey, compiled);
      }
      const formatted = compiled.format.format(isolatePlainValues(values, compiled.plainArguments));
      return Array.isArray(formatted) ? formatted.join('') : String(formatted);
    } catch (error) {
      onError(key, error);
      return key;
    }
  };
}
