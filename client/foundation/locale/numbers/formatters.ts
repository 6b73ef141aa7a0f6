import type { Language } from '../../i18n/languages';
import { minorDigitsOf } from './amount';
import { formatTag } from './formatTag';
import { isWholeText, majorUnitsText, minorUnits, type MoneyValue } from './money';

export type DateStyle = 'short' | 'medium' | 'long' | 'full';
/** A moment in time: ISO instant text or a Date. */
export type Instant = string | Date;
/** A plain number, an exact bigint, or exact decimal text ("12.5", "-3", "1e-2"). */
export type NumericValue = number | bigint | string;

export interface FormatterSettings {
  readonly locale: Language;
  /** The clinic's currency (ISO 4217). */
  readonly currency: string;
  /** The clinic's IANA time zone. */
  readonly timeZone: string;
}

export interface Formatters {
  readonly localeTag: string;
  /** The amount in its own currency, shown with the ISO code and exactly the currency's minor digits. */
  money(value: MoneyValue): string;
  /** Minor-unit text in the clinic's currency, in the same style as `money`. */
  companyMoney(minor: string): string;
  /** Grouped, with at most the given fraction digits (the formatter's default when absent). */
  number(value: NumericValue, maximumFractionDigits?: number): string;
  /** 12.5 means 12.5 %; at most two fraction digits. */
  percent(value: number | string): string;
  /** The date in the clinic's zone; "medium" unless asked otherwise. */
  date(instant: Instant, style?: DateStyle): string;
  /** Short time in the clinic's zone. */
  time(instant: Instant): string;
  /** Medium date and short time in the clinic's zone. */
  dateTime(instant: Instant): string;
}

const NO_BREAK_SPACES = /[\u00a0\u202f]/g;

/** Formatted text with no-break spaces as plain spaces. */
function plainSpaces(text: string): string {
  return text.replace(NO_BREAK_SPACES, ' ');
}

function toDate(instant: Instant): Date {
  const date = instant instanceof Date ? instant : new Date(instant);
  if (Number.isNaN(date.getTime())) throw new RangeError(`Not an instant: ${JSON.stringify(String(instant))}`);
  return date;
}

function cached<K, V>(cache: Map<K, V>, key: K, make: () => V): V {
  let value = cache.get(key);
  if (value === undefined) {
    value = make();
    cache.set(key, value);
  }
  return value;
}

/** Number and date formatters for one language, currency and time zone; each Intl formatter is built once. */
export function createFormatters({ locale, currency, timeZone }: FormatterSettings): Formatters {
  const localeTag = formatTag(locale);
  const moneyFormats = new Map<string, Intl.NumberFormat>();
  const numberFormats = new Map<number | undefined, Intl.NumberFormat>();
  const dateFormats = new Map<string, Intl.DateTimeFormat>();

  const percentFormat = new Intl.NumberFormat(localeTag, { style: 'percent', maximumFractionDigits: 2 });

  function money({ amountMinor, currency: code }: MoneyValue): string {
    const minor = minorUnits(amountMinor);
    const digits = minorDigitsOf(code);
    const format = cached(moneyFormats, code, () =>
      new Intl.NumberFormat(localeTag, {
        style: 'currency',
        currency: code,
        currencyDisplay: 'code',
        minimumFractionDigits: digits,
        maximumFractionDigits: digits,
      }),
    );
    return plainSpaces(format.format(majorUnitsText(minor, digits) as Intl.StringNumericLiteral));
  }

  function dateFormat(key: string, options: Intl.DateTimeFormatOptions): Intl.DateTimeFormat {
    return cached(dateFormats, key, () => new Intl.DateTimeFormat(localeTag, { ...options, timeZone }));
  }

  return {
    localeTag,
    money,
    companyMoney(minor) {
      if (typeof minor !== 'string' || !isWholeText(minor)) {
        throw new RangeError(`companyMoney needs an integer count of minor units, got ${JSON.stringify(minor)}`);
      }
      return money({ amountMinor: minor, currency });
    },
    number(value, maximumFractionDigits) {
      const format = cached(numberFormats, maximumFractionDigits, () =>
        new Intl.NumberFormat(localeTag, maximumFractionDigits === undefined ? {} : { maximumFractionDigits }),
      );
      return plainSpaces(format.format(value as number | bigint | Intl.StringNumericLiteral));
    },
    percent(value) {
      // Shift the decimal point in text rather than dividing, so 0.29 % is not 0.28999… %.
      const text = String(value);
      const fraction = /e/i.test(text) ? Number(text) / 100 : (`${text}e-2` as Intl.StringNumericLiteral);
      return plainSpaces(percentFormat.format(fraction));
    },
    date(instant, style = 'medium') {
      return plainSpaces(dateFormat(`date:${style}`, { dateStyle: style }).format(toDate(instant)));
    },
    time(instant) {
      return plainSpaces(dateFormat('time', { timeStyle: 'short' }).format(toDate(instant)));
    },
    dateTime(instant) {
      return plainSpaces(dateFormat('dateTime', { dateStyle: 'medium', timeStyle: 'short' }).format(toDate(instant)));
    },
  };
}
