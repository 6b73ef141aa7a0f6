import { createContext } from 'react';
import type { Formatters } from '../../locale/numbers/formatters';
import type { Me } from '../../session/routing/loadMe';
import type { Granted } from '../access/accessLevel';
import type { ModuleDefinition } from '../modules/modules';

export type ShellBranch = Me['branches'][number];

/** What every signed-in screen knows about who is signed in and where they work. */
export interface ShellContextValue {
  readonly me: Me;
  readonly granted: Granted;
  /** The branch the user works in now; null when the user has no branch. */
  readonly branch: ShellBranch | null;
  /** Makes one of the user's branches the current one; any other id is ignored. */
  readonly selectBranch: (branchId: string) => void;
  /** Numbers, money and dates in the page's language, the clinic's currency and the clinic's time zone. */
  readonly formatters: Formatters;
  readonly visibleModules: readonly ModuleDefinition[];
}

export const ShellContext = createContext<ShellContextValue | null>(null);
