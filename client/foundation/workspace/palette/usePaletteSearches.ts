import type { Granted } from '../../shell/access/accessLevel';
import type { PaletteResult, PaletteSearchContribution } from './paletteContribution';
import type { RemoteSearch } from './useRemoteSearch';

export interface RunningSearch {
  readonly search: PaletteSearchContribution;
  readonly results: RemoteSearch<PaletteResult>;
}

/**
 * Runs every module's palette search on the typed text. The searches are the app's fixed list, the same on every
 * render for the life of the page, so their hooks are always called in the same order.
 */
export function usePaletteSearches(
  searches: readonly PaletteSearchContribution[],
  text: string,
  granted: Granted,
): readonly RunningSearch[] {
  const running: RunningSearch[] = [];
  for (const search of searches) {
    running.push({ search, results: search.useResults(text, granted) });
  }
  return running;
}
