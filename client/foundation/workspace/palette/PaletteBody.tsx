import { useNavigate } from '@tanstack/react-router';
import { Command } from 'cmdk';
import { Fragment, useMemo, useRef, useState } from 'react';
import { toast } from 'sonner';
import { useServices } from '../../app/servicesContext';
import { useLocale } from '../../i18n/useLocale';
import { usePreferences } from '../../locale/preferences/usePreferences';
import { hasAnyOf } from '../../shell/access/accessLevel';
import { useShell } from '../../shell/context/useShell';
import { useModuleRegistry } from '../../shell/modules/registry';
import { isApplePlatform } from '../keyboard/keyboardContext';
import { patientIdOf } from '../tabs/recentPatients';
import { useRecentPatients } from '../tabs/useRecentPatients';
import { matchCommands } from './matchCommands';
import { paletteGroups, type PaletteActions } from './paletteCommands';
import { PaletteInput } from './PaletteInput';
import { CommandItem, RecentPatientItem } from './PaletteItems';
import { SearchStatus } from './SearchStatus';
import { usePaletteSearches } from './usePaletteSearches';
import { useTranslators } from './useTranslators';

const MAX_RECENT_SHOWN = 5;

export interface PaletteBodyProps {
  /** Closes the palette; the chosen item runs right after. */
  readonly close: () => void;
  /** Opens the dialog of the module command with this id. */
  readonly openDialog: (commandId: string) => void;
}

/**
 * What the open palette lists: search results first, then the commands that match, group by group (the recent
 * patients after the pages when nothing is typed). Results that arrive are highlighted; otherwise the highlight
 * stays where the user put it while that item is listed, and falls back to the best match.
 */
export function PaletteBody({ close, openDialog }: PaletteBodyProps) {
  const { t, locale } = useLocale();
  const translators = useTranslators();
  const shell = useShell();
  const registry = useModuleRegistry();
  const { session } = useServices();
  const { theme, setTheme, setLocale } = usePreferences();
  const navigate = useNavigate();
  const recent = useRecentPatients();
  const list = useRef<HTMLDivElement>(null);
  const apple = isApplePlatform();
  const [text, setText] = useState('');
  const [highlighted, setHighlighted] = useState('');
  const searches = usePaletteSearches(registry.paletteSearches, text, shell.granted);

  const actions = useMemo<PaletteActions>(
    () => ({
      goTo: (href) => void navigate({ href }),
      openDialog,
      selectBranch: shell.selectBranch,
      setTheme,
      setLocale,
      signOut: () => void session.signOut({ onFailure: () => toast.error(t('shell.signOutFailed')) }),
    }),
    [navigate, openDialog, shell.selectBranch, setTheme, setLocale, session, t],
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
          timeZone,
          moduleCommands: registry.paletteCommands,
        },
        actions,
      ),
    [translators, locale, theme, shell.granted, shell.branch, shell.me.branches, shell.visibleModules, timeZone, registry, actions],
  );
  const matched = useMemo(() => matchCommands(groups, text), [groups, text]);

  const activePatient = recent.activePath === null ? null : patientIdOf(recent.activePath);
  const recentShown =
    text.trim() === '' && hasAnyOf(shell.granted, ['VIEW_PATIENTS_DETAILS'])
      ? recent.patients.filter((patient) => patient.id !== activePatient).slice(0, MAX_RECENT_SHOWN)
      : [];

  const resultValues = searches.flatMap(({ results }) => results.items.map((result) => result.value));
  const firstResult = resultValues[0];
  const best = resultValues[0] ?? matched[0]?.matches[0]?.command.id ?? '';
  const listed = new Set([
    ...resultValues,
    ...recentShown.map((patient) => `recent:${patient.id}`),
    ...matched.flatMap((group) => group.matches.map((match) => match.command.id)),
  ]);
  const value = listed.has(highlighted) ? highlighted : best;

  // A new answer with results takes the highlight to its first result, in the render that shows it; the same
  // results rendered again do not.
  const answers = searches.map(({ results }) => results.answer);
  const [seenAnswers, setSeenAnswers] = useState(answers);
  if (answers.some((answer, index) => answer !== seenAnswers[index])) {
    setSeenAnswers(answers);
    if (firstResult !== undefined) setHighlighted(firstResult);
  }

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
      {searches.map(({ search, results }) => (
        <SearchStatus key={search.id} search={results} searchingKey={search.searchingKey} nothingKey={search.nothingKey} />
      ))}
      <Command.List ref={list} className="palette__list" label={t('search.title')}>
        <Command.Empty className="palette__empty">{t('search.noResults')}</Command.Empty>
        {searches.map(
          ({ search: { id, headingKey, Result }, results }) =>
            results.items.length > 0 && (
              <Command.Group key={id} heading={t(headingKey)} className="palette__group">
                {results.items.map((result) => (
                  <Result key={result.value} result={result} locale={locale} onChoose={choose(openPath(result.href))} />
                ))}
              </Command.Group>
            ),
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
