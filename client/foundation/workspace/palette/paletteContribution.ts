import type { ComponentType } from 'react';
import type { Language } from '../../i18n/languages';
import type { Granted } from '../../shell/access/accessLevel';
import type { ShellBranch } from '../../shell/context/shellContext';
import type { Shortcut } from '../shortcuts/shortcutTable';
import type { RemoteSearch } from './useRemoteSearch';

/** Where the user stands when the palette opens: what decides which module commands it offers and where they lead. */
export interface PalettePlace {
  readonly granted: Granted;
  readonly branch: ShellBranch | null;
  /** The clinic's IANA time zone. */
  readonly timeZone: string;
}

/** What a dialog that a palette command opens is given. */
export interface PaletteDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  /** Puts the focus back where it was before the palette once the dialog has closed. */
  readonly restoreFocus: () => void;
}

interface CommandBase {
  /** Unique among everything the palette lists. */
  readonly id: string;
  readonly labelKey: string;
  /** Where the command sits among the actions: lower comes first. */
  readonly order: number;
  readonly shortcut?: Shortcut;
  offered(place: PalettePlace): boolean;
}

/** An action a module adds to the palette: it leads to an address, or opens the module's own dialog. */
export type PaletteCommandContribution =
  | (CommandBase & { leadsTo(place: PalettePlace): string })
  | (CommandBase & { readonly opens: ComponentType<PaletteDialogProps> });

/** One result of a module's palette search. */
export interface PaletteResult {
  /** Unique among the palette's items. */
  readonly value: string;
  /** The address choosing it opens. */
  readonly href: string;
}

export interface PaletteResultProps<TResult> {
  readonly result: TResult;
  readonly locale: Language;
  readonly onChoose: () => void;
}

/** A search of a module's records that the palette runs on what the user types. */
export interface PaletteSearchContribution<TResult extends PaletteResult = PaletteResult> {
  readonly id: string;
  /** Where its results sit among the other searches': lower comes first. */
  readonly order: number;
  readonly headingKey: string;
  readonly searchingKey: string;
  readonly nothingKey: string;
  /** The search of the typed text, a hook called on every render of the palette; searches nothing when not for this user. */
  readonly useResults: (text: string, granted: Granted) => RemoteSearch<TResult>;
  readonly Result: ComponentType<PaletteResultProps<TResult>>;
}

/** A module's search, its own result type kept inside it. */
export function paletteSearch<TResult extends PaletteResult>(search: PaletteSearchContribution<TResult>): PaletteSearchContribution {
  return search as unknown as PaletteSearchContribution;
}
