import type { Granted } from '../../shell/access/accessLevel';
import type { ShellBranch } from '../../shell/context/shellContext';
import type { ModuleDefinition } from '../../shell/modules/modules';
import { LANGUAGES, type Language } from '../../i18n/languages';
import type { Translate } from '../../i18n/translator';
import { THEMES, type Theme } from '../../locale/preferences/preferences';
import { HELP_SHORTCUT, type Shortcut } from '../shortcuts/shortcutTable';
import type { PaletteCommandContribution } from './paletteContribution';
import { pickName } from '../../locale/names';

/** One thing the palette can do. */
export interface PaletteCommand {
  /** Unique among everything the palette lists. */
  readonly id: string;
  readonly label: string;
  /** The language the label is written in, when it is not the page's. */
  readonly lang?: Language;
  /** What typing matches: the label in both languages. */
  readonly keywords: readonly string[];
  readonly shortcut?: Shortcut;
  /** For choices: whether this is the current one. */
  readonly checked?: boolean;
  readonly run: () => void;
}

export interface PaletteGroup {
  readonly id: string;
  readonly heading: string;
  readonly commands: readonly PaletteCommand[];
}

/** What the palette does when a command runs. */
export interface PaletteActions {
  readonly goTo: (href: string) => void;
  /** Opens the dialog of the module command with this id. */
  readonly openDialog: (commandId: string) => void;
  readonly selectBranch: (branchId: string) => void;
  readonly setTheme: (theme: Theme) => void;
  readonly setLocale: (locale: Language) => void;
  readonly signOut: () => void;
}

export interface PaletteSituation {
  /** The page's language and the other one, each with its translator. */
  readonly translators: Readonly<Record<Language, Translate>>;
  readonly locale: Language;
  readonly theme: Theme;
  readonly granted: Granted;
  readonly branch: ShellBranch | null;
  readonly branches: readonly ShellBranch[];
  readonly visibleModules: readonly ModuleDefinition[];
  /** The clinic's IANA time zone. */
  readonly timeZone: string;
  /** The actions the modules add, in order. */
  readonly moduleCommands: readonly PaletteCommandContribution[];
}

/** The palette's commands in their groups and order, for what the user may do here and now. */
export function paletteGroups(situation: PaletteSituation, actions: PaletteActions): readonly PaletteGroup[] {
  const { translators, locale, granted, branch } = situation;
  const t = translators[locale];
  const command = (id: string, key: string, run: () => void, extra: Partial<PaletteCommand> = {}): PaletteCommand => ({
    id,
    label: t(key),
    keywords: LANGUAGES.map((language) => translators[language](key)),
    run,
    ...extra,
  });

  const place = { granted, branch, timeZone: situation.timeZone };
  const actionCommands = situation.moduleCommands
    .filter((contributed) => contributed.offered(place))
    .map((contributed) =>
      command(
        contributed.id,
        contributed.labelKey,
        'opens' in contributed ? () => actions.openDialog(contributed.id) : () => actions.goTo(contributed.leadsTo(place)),
        contributed.shortcut === undefined ? {} : { shortcut: contributed.shortcut },
      ),
    );

  const goToCommands = situation.visibleModules
    .filter((module) => module.placeholder !== true)
    .map((module) =>
      command(`module:${module.id}`, module.labelKey, () => actions.goTo(module.path), {
        ...(module.id === 'help' ? { shortcut: HELP_SHORTCUT } : {}),
      }),
    );

  const branchCommands =
    situation.branches.length < 2
      ? []
      : situation.branches.map((option) => ({
          id: `branch:${option.id}`,
          label: pickName(option, locale),
          // Found by either of its names, whatever the page's language.
          keywords: [option.name, option.nameAr ?? ''].filter((name) => name.trim() !== ''),
          checked: option.id === branch?.id,
          run: () => actions.selectBranch(option.id),
        }));

  const preferenceCommands = [
    ...THEMES.map((theme) =>
      command(`theme:${theme}`, `theme.${theme}`, () => actions.setTheme(theme), { checked: theme === situation.theme }),
    ),
    ...LANGUAGES.map((language) => ({
      ...command(`language:${language}`, `language.${language}`, () => actions.setLocale(language), {
        checked: language === locale,
        lang: language,
      }),
      label: translators[language](`language.${language}`),
    })),
  ];

  const groups: PaletteGroup[] = [
    { id: 'actions', heading: t('search.actions'), commands: actionCommands },
    { id: 'go-to', heading: t('search.goTo'), commands: goToCommands },
    { id: 'branches', heading: t('search.switchBranch'), commands: branchCommands },
    { id: 'preferences', heading: t('search.preferences'), commands: preferenceCommands },
    { id: 'account', heading: t('search.account'), commands: [command('account:sign-out', 'shell.signOut', actions.signOut)] },
  ];
  return groups.filter((group) => group.commands.length > 0);
}
