import { useMemo } from 'react';
import { minorDigitsOf } from '../../locale/numbers/amount';
import { isolateClean } from '../../locale/isolate';
import { useShell } from './useShell';

export interface CompanyMoney {
  /** The clinic's currency (ISO 4217). */
  readonly currency: string;
  readonly minorDigits: number;
  /** Minor-unit text as money text in the clinic's currency. */
  format(minor: string): string;
  /** The same text as one left-to-right unit, for use inside a sentence of either direction. */
  inText(minor: string): string;
}

/** Money of the clinic, in the page's language. */
export function useCompanyMoney(): CompanyMoney {
  const { me, formatters } = useShell();
  const { currency } = me.company;
  return useMemo(
    () => ({
      currency,
      minorDigits: minorDigitsOf(currency),
      format: (minor) => formatters.companyMoney(minor),
      inText: (minor) => isolateClean(formatters.companyMoney(minor)),
    }),
    [currency, formatters],
  );
}
