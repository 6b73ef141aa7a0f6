import { useMemo } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { createFormatters } from '../../locale/numbers/formatters';

/**
 * Minor units (a safe integer, or whole-number text) as money text in the currency, in the page's language. Only
 * the money members of the formatters are used, and they do not depend on the time zone.
 */
export function useMoneyText(currency: string): (minor: number | string) => string {
  const { locale } = useLocale();
  return useMemo(() => {
    const formatters = createFormatters({ locale, currency, timeZone: 'UTC' });
    return (minor) => (typeof minor === 'string' ? formatters.companyMoney(minor) : formatters.money({ amountMinor: minor, currency }));
  }, [locale, currency]);
}
