import { useCallback, useMemo } from 'react';
import { useShell } from '../../foundation/shell/context/useShell';
import { displayPhone, regionFromCurrency } from './displayPhone';

/** `displayPhone` bound to the signed-in clinic's region. */
export function usePhoneDisplay(): (stored: string) => string {
  const { me } = useShell();
  const region = useMemo(() => regionFromCurrency(me.company.currency), [me.company.currency]);
  return useCallback((stored: string) => displayPhone(stored, region), [region]);
}
