import { useNavigate } from '@tanstack/react-router';
import { Command } from 'cmdk';
import { Fragment, useEffect, useMemo, useRef, useState } from 'react';
import { toast } from 'sonner';
import { useServices } from '../../app/servicesContext';
import { useLocale } from '../../i18n/useLocale';
import { todayInZone } from '../../locale/dates/calendarDays';
import { usePreferences } from '../../locale/preferences/usePreferences';
import { stringifySearchParams } from '../../routing/searchEncoding';
import { hasAnyOf } from '../../shell/access/accessLevel';
import { useShell } from '../../shell/context/useShell';
import { isApplePlatform } from '../keyboard/keyboardContext';
import { patientIdOf } from '../tabs/recentPatients';
import { useRecentPatients } from '../tabs/useRecentPatients';
import { matchCommands } from './matchCommands';
import { paletteGroups, type PaletteActions } from './paletteCommands';
import { PaletteInput } from './PaletteInput';
import { CommandItem, InvoiceItem, PatientItem, RecentPatientItem } from './PaletteItems';
import { SearchStatus } from './SearchStatus';
import { usePaletteSearches } from './usePaletteSearches';
import { useTranslators } from './useTranslators';

const MAX_RECENT_SHOWN = 5;

export interface PaletteBodyProps {
  /** Closes the palette; the chosen item runs right after. */
  readonly close: () => void;
  readonly collectPayment: () => void;
}

/**
 * What the open palette lists: search results first, then the commands that match, group by group (the recent
 * patients after the pages when nothing is typed). Results that arrive are highlighted; otherwise the highlight
 * stays where the user put it while that item is listed, and falls back to the best match.
 */
export function PaletteBody({ close, collectPayment }: PaletteBodyProps) {
  const { t, locale } = useLocale();
  const translators = useTranslators();
  const shell = useShell();
  const { session } = useServices();
  const { theme, setTheme, setLocale } = usePreferences();
  const navigate = useNavigate();
  const recent = useRecentPatients();
  const list = useRef<HTMLDivElement>(null);
  const apple = isApplePlatform();
  const [text, setText] = useState('');
  const [highlighted, setHighlighted] = useState('');
  const { patients, invoices } = usePaletteSearches(text);

  const actions = useMemo<PaletteActions>(
    () => ({
      goTo: (href) => void navigate({ href }),
      collectPayment,
      selectBranch: shell.selectBranch,
      setTheme,
      setLocale,
      signOut: () => void session.signOut({ onFailure: () => toast.error(t('shell.signOutFailed')) }),
    }),
    [navigate, collectPayment, shell.selectBranch, setTheme, setLocale, session, t],
  );
  const timeZone = shell.me.company.timeZone;
  const groups = useMemo(
    () =>
      paletteGroups(
        {
          translators,
          locale,
          theme,
          granted: shell.granted,
          branch: shell.branch,
          branches: shell.me.branches,
          visibleModules: shell.visibleModules,
          todayCalendarHref: `/calendar${stringifySearchParams({ view: 'day', date: todayInZone(timeZone) })}`,
        },
        actions,
      ),
    [translators, locale, theme, shell.granted, shell.branch, shell.me.branches, shell.visibleModules, timeZone, actions],
  );
  const matched = useMemo(() => matchCommands(groups, text), [groups, text]);

  const activePatient = recent.activePath === null ? null : patientIdOf(recent.activePath);
  const recentShown =
    text.trim() === '' && hasAnyOf(shell.granted, ['VIEW_PATIENTS_DETAILS'])
      ? recent.patients.filter((patient) => patient.id !== activePatient).slice(0, MAX_RECENT_SHOWN)
      : [];

  const resultValues = [
    ...patients.items.map((patient) => `patient:${patient.id}`),
    ...invoices.items.map((invoice) => `invoice:${invoice.id}`),
  ];
  const firstResult = resultValues[0];
  const best = resultValues[0] ?? matched[0]?.matches[0]?.command.id ?? '';
  const listed = new Set([
    ...resultValues,
    ...recentShown.map((patient) => `recent:${patient.id}`),
    ...matched.flatMap((group) => group.matches.map((match) => match.command.id)),
  ]);
  const value = listed.has(highlighted) ? highlighted : best;

  // A new answer with results takes the highlight to its first result.
  useEffect(() => {
    if (firstResult !== undefined) setHighlighted(firstResult);
    // Only a new answer moves the highlight, not the same results rendered again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [patients.answer, invoices.answer]);

  const choose = (run: () => void) => () => {
    close();
    run();
  };
  const openPath = (href: string) => () => void navigate({ href });

  return (
    <Command
      label={t('search.title')}
      shouldFilter={false}
      value={value}
      onValueChange={setHighlighted}
      loop
      vimBindings={false}
      className="palette__command"
    >
      <PaletteInput value={text} onChange={setText} placeholder={t('search.placeholder')} list={list} />
      <SearchStatus search={patients} searchingKey="search.searchingPatients" nothingKey="search.noPatients" />
      <SearchStatus search={invoices} searchingKey="search.searchingInvoices" nothingKey="search.noInvoices" />
      <Command.List ref={list} className="palette__list" label={t('search.title')}>
        <Command.Empty className="palette__empty">{t('search.noResults')}</Command.Empty>
        {patients.items.length > 0 && (
          <Command.Group heading={t('search.patients')} className="palette__group">
            {patients.items.map((patient) => (
              <PatientItem
                key={patient.id}
                value={`patient:${patient.id}`}
                patient={patient}
                locale={locale}
                onChoose={choose(openPath(`/patients/${encodeURIComponent(patient.id)}`))}
              />
            ))}
          </Command.Group>
        )}
        {invoices.items.length > 0 && (
          <Command.Group heading={t('search.invoices')} className="palette__group">
            {invoices.items.map((invoice) => (
              <InvoiceItem
                key={invoice.id}
                value={`invoice:${invoice.id}`}
                invoice={invoice}
                onChoose={choose(openPath(`/finance/invoices/${encodeURIComponent(invoice.id)}`))}
              />
            ))}
          </Command.Group>
        )}
        {matched.map(({ group, matches }) => (
          <Fragment key={group.id}>
            <Command.Group heading={group.heading} className="palette__group">
              {matches.map(({ command }) => (
                <CommandItem key={command.id} command={command} apple={apple} onChoose={choose(command.run)} />
              ))}
            </Command.Group>
            {group.id === 'go-to' && recentShown.length > 0 && (
              <Command.Group heading={t('search.recentPatients')} className="palette__group">
                {recentShown.map((patient) => (
                  <RecentPatientItem
                    key={patient.id}
                    value={`recent:${patient.id}`}
                    name={patient.name}
                    onChoose={choose(openPath(`/patients/${encodeURIComponent(patient.id)}`))}
                  />
                ))}
              </Command.Group>
            )}
          </Fragment>
        ))}
      </Command.List>
    </Command>
  );
}
