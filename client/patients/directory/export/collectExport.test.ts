import { describe, expect, it } from 'vitest';
import { collectExport, EXPORT_PAGE_SIZE, type ExportPage } from './collectExport';
import type { ExportedPatient } from './exportRows';

/** A service holding `stored` rows that claims `claimed` matches. */
function service(stored: number, claimed = stored) {
  const asked: number[] = [];
  const fetchPage = async (page: number): Promise<ExportPage> => {
    asked.push(page);
    const start = (page - 1) * EXPORT_PAGE_SIZE;
    const count = Math.max(0, Math.min(EXPORT_PAGE_SIZE, stored - start));
    const items = Array.from({ length: count }, (_, index) => ({ id: `p-${start + index}` }) as ExportedPatient);
    return { items, total: claimed };
  };
  return { asked, fetchPage };
}

describe('collecting an export', () => {
  it.each([
    ['12 000 matches stop at 5 000 rows', 12_000, 12_000, 25, 5000],
    ['a short page ends it', 450, 450, 3, 450],
    ['a full last page needs one more empty page', 400, 400, 3, 400],
    ['a short page ends it even when the total says more', 250, 900, 2, 250],
    ['no matches', 0, 0, 1, 0],
  ])('%s', async (_case, stored, claimed, pages, rows) => {
    const { asked, fetchPage } = service(stored, claimed);
    const progress: [number, number][] = [];
    const collected = await collectExport(fetchPage, (done, total) => progress.push([done, total]));
    expect(asked).toEqual(Array.from({ length: pages }, (_, index) => index + 1));
    expect(collected.items).toHaveLength(rows);
    expect(collected.total).toBe(claimed);
    expect(progress.at(-1)?.[0]).toBe(rows);
  });

  it('reports progress against the rows that will be exported', async () => {
    const progress: [number, number][] = [];
    await collectExport(service(12_000).fetchPage, (done, total) => progress.push([done, total]));
    expect(progress.slice(0, 2)).toEqual([[200, 5000], [400, 5000]]);
  });
});
