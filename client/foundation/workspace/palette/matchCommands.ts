import { normalizeForSearch } from '@corvane/search-text';
import { fuzzyScore } from './fuzzyScore';
import type { PaletteCommand, PaletteGroup } from './paletteCommands';

export interface ScoredCommand {
  readonly command: PaletteCommand;
  readonly score: number;
}

export interface MatchedGroup {
  readonly group: PaletteGroup;
  /** Best match first; commands that scored 0 are left out. */
  readonly matches: readonly ScoredCommand[];
}

/**
 * The groups and commands that match the typed text, each command scored by its best keyword. An empty text keeps
 * everything in its own order; groups left without a match are dropped.
 */
export function matchCommands(groups: readonly PaletteGroup[], text: string): readonly MatchedGroup[] {
  const query = normalizeForSearch(text).trim();
  return groups
    .map((group) => {
      const scored = group.commands.map((command) => ({
        command,
        score: query === '' ? 1 : Math.max(...command.keywords.map((keyword) => fuzzyScore(query, normalizeForSearch(keyword)))),
      }));
      // Array sorting is stable: equal scores keep the group's order.
      const matches = scored.filter((entry) => entry.score > 0).sort((a, b) => b.score - a.score);
      return { group, matches };
    })
    .filter((entry) => entry.matches.length > 0);
}
