import { formatTag } from './numbers/formatTag';
import type { Language } from '../i18n/languages';

const LEFT_TO_RIGHT_ISOLATE = '\u2066';
const POP_DIRECTIONAL_ISOLATE = '\u2069';
const MINUS_SIGN = '\u2212';
/** Arabic letter mark, left-to-right mark, right-to-left mark. */
const DIRECTION_MARKS = /[\u061c\u200e\u200f]/g;

/** Text laid out left to right as one unit inside a sentence of either direction. */
export function isolate(text: string): string {
  return `${LEFT_TO_RIGHT_ISOLATE}${text}${POP_DIRECTIONAL_ISOLATE}`;
}

/** `isolate` after removing the direction marks formatters put around signs and symbols. */
export function isolateClean(text: string): string {
  return isolate(text.replace(DIRECTION_MARKS, ''));
}

/** The value with its sign for everything but zero ("+5", "−5", "0"), a true minus sign, isolated left to right. */
export function isolateSigned(value: number | bigint, locale: Language, options: Intl.NumberFormatOptions = {}): string {
  const text = new Intl.NumberFormat(formatTag(locale), { ...options, signDisplay: 'exceptZero' }).format(value);
  return isolateClean(text.replace(/-/g, MINUS_SIGN).replace(/\u00a0|\u202f/g, ' '));
}
