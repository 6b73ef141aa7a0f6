import type { Language } from '../../i18n/languages';
import { formatTag } from '../../locale/numbers/formatTag';

export interface CurrencySymbol {
  readonly text: string;
  readonly before: boolean;
}

/** The currency's narrow symbol and whether the language writes it before the number. */
export function currencySymbolOf(currency: string, locale: Language): CurrencySymbol {
  const parts = new Intl.NumberFormat(formatTag(locale), { style: 'currency', currency, currencyDisplay: 'narrowSymbol' }).formatToParts(1);
  const symbol = parts.findIndex((part) => part.type === 'currency');
  const number = parts.findIndex((part) => part.type === 'integer');
  return { text: parts[symbol]?.value ?? currency, before: symbol < number };
}
