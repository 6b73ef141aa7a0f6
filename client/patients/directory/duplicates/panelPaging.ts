import { useEffect } from 'react';
import type { DirectorySearch } from '../directoryTypes';

/** The lists' panels show this many entries a page. */
export const PANEL_PAGE_SIZE = 25;

export interface PageAnswer {
  readonly page: number;
  readonly total: number;
  readonly itemCount: number;
}

/**
 * The page to move to when the server answered an empty page past the last one (the last page, or null for the
 * first, which the address writes as absent); undefined when the answer is fine.
 */
export function pageAfterEmptyAnswer({ page, total, itemCount }: PageAnswer, pageSize = PANEL_PAGE_SIZE): number | null | undefined {
  if (itemCount > 0 || page <= 1) return undefined;
  const last = Math.max(1, Math.ceil(total / pageSize));
  if (page <= last && total > 0) return undefined;
  return last === 1 ? null : last;
}

/** Moves the address to the last page when an answer came back empty past the end. */
export function useLastPageCorrection(answer: PageAnswer | null, onChange: (change: Partial<DirectorySearch>) => void): void {
  const target = answer ? pageAfterEmptyAnswer(answer) : undefined;
  useEffect(() => {
    if (target !== undefined) onChange({ page: target ?? undefined });
  }, [target, onChange]);
}
