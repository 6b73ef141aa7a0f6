import type { ExportedPatient } from './exportRows';

export const EXPORT_PAGE_SIZE = 200;
export const EXPORT_MAX_ROWS = 5000;

export interface ExportPage {
  readonly items: readonly ExportedPatient[];
  readonly total: number;
}

export interface CollectedExport {
  readonly items: readonly ExportedPatient[];
  /** Every match of the filter, which may be more than was collected. */
  readonly total: number;
}

/**
 * Asks for pages of 200 until 5000 rows are collected or a short page shows the end, reporting the rows collected
 * so far against the rows that will be.
 */
export async function collectExport(
  fetchPage: (page: number) => Promise<ExportPage>,
  onProgress: (done: number, total: number) => void,
): Promise<CollectedExport> {
  const items: ExportedPatient[] = [];
  let total = 0;
  for (let page = 1; items.length < EXPORT_MAX_ROWS; page++) {
    const answer = await fetchPage(page);
    total = answer.total;
    items.push(...answer.items.slice(0, EXPORT_MAX_ROWS - items.length));
    onProgress(items.length, Math.min(Math.max(total, items.length), EXPORT_MAX_ROWS));
    if (answer.items.length < EXPORT_PAGE_SIZE) break;
  }
  return { items, total };
}
