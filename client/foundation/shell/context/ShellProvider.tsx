import { useLayoutEffect, useMemo, type ReactNode } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { createFormatters } from '../../locale/numbers/formatters';
import type { Me } from '../../session/routing/loadMe';
import { grantedFrom } from '../access/accessLevel';
import { setBrandColours } from '../brand/brandStore';
import { visibleModulesFor } from '../modules/modules';
import { ShellContext, type ShellContextValue } from './shellContext';
import { useBranchChoice } from './useBranchChoice';

export interface ShellProviderProps {
  readonly me: Me;
  /** Where the branch choice is kept; the page's local store by default. */
  readonly storage?: Storage;
  readonly children: ReactNode;
}

/** Builds what signed-in screens know about the user from who is signed in, the language and the clinic. */
export function ShellProvider({ me, storage, children }: ShellProviderProps) {
  const { locale } = useLocale();
  const { branch, selectBranch } = useBranchChoice(me, storage);
  const granted = useMemo(() => grantedFrom(me.permissions), [me.permissions]);
  const visibleModules = useMemo(
    () => visibleModulesFor({ granted, analyticsVisible: me.analyticsVisible }),
    [granted, me.analyticsVisible],
  );
  const { currency, timeZone, brandColor, brandTextColor } = me.company;
  // Before the first paint, so the clinic's colours never flash in after the defaults.
  useLayoutEffect(() => setBrandColours({ brandColor, brandTextColor }), [brandColor, brandTextColor]);
  const formatters = useMemo(() => createFormatters({ locale, currency, timeZone }), [locale, currency, timeZone]);
  const value = useMemo<ShellContextValue>(
    () => ({ me, granted, branch, selectBranch, formatters, visibleModules }),
    [me, granted, branch, selectBranch, formatters, visibleModules],
  );
  return <ShellContext.Provider value={value}>{children}</ShellContext.Provider>;
}
