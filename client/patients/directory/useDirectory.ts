import { useQuery } from '@apollo/client/react';
import { canonicalStringify } from '@apollo/client/utilities';
import { useCallback, useEffect, useMemo, useState } from 'react';
import { Temporal } from 'temporal-polyfill';
import { PatientQuickCountsDocument, PatientsDocument } from '../../src/gql/graphql';
import { useShell } from '../../foundation/shell/context/useShell';
import type { QuickCard } from './directoryChanges';
import { directoryBranch, directoryFilter, directorySort, quickCountFilters } from './directoryFilter';
import type { DirectoryList, DirectorySearch } from './directoryTypes';
import { NO_SELECTION, selectedUnder, toggleRow, togglePage } from './selection';

/** Lists that show their own panel instead of the patient table and the counts. */
const PANEL_LISTS: ReadonlySet<DirectoryList> = new Set(['duplicates', 'merges', 'groups', 'remind']);

export function isPanelList(list: DirectoryList | undefined): boolean {
  return list !== undefined && PANEL_LISTS.has(list);
}

export const DEFAULT_PAGE_SIZE = 25;

/** The directory's page of patients, its quick counts and the selection, from the address's parameters. */
export function useDirectory(search: DirectorySearch, change: (update: Partial<DirectorySearch>) => void) {
  const { me, branch } = useShell();
  // "Now" is taken once: the lists do not shift under the user while the screen stays open.
  const [now] = useState(() => Temporal.Now.instant());
  const timeZone = me.company.timeZone;
  const currentBranchId = branch?.id ?? null;
  const userId = me.user.id;

  const filter = useMemo(
    () => directoryFilter(search, { now, timeZone, currentBranchId, userId }),
    [search, now, timeZone, currentBranchId, userId],
  );
  const filterKey = canonicalStringify(filter);
  const sort = useMemo(() => directorySort(search), [search]);
  const page = search.page ?? 1;
  const pageSize = search.size ?? DEFAULT_PAGE_SIZE;
  const branchId = directoryBranch(search, currentBranchId);
  const showsTable = !isPanelList(search.list);

  const rows = useQuery(PatientsDocument, {
    variables: { filter, sort, page: { page, pageSize } },
    skip: !showsTable,
    notifyOnNetworkStatusChange: true,
  });
  const countFilters = useMemo(() => quickCountFilters(branchId, { now, timeZone }), [branchId, now, timeZone]);
  const counts = useQuery(PatientQuickCountsDocument, { variables: countFilters, skip: !showsTable });

  // The list keeps the previous page on screen while the next one loads.
  const shown = (rows.data ?? rows.previousData)?.patients;
  const current = rows.data?.patients;

  // A page past the end (rows removed meanwhile, or a hand-typed address) moves to the last page.
  useEffect(() => {
    if (!current || current.items.length > 0) return;
    const lastPage = Math.max(1, Math.ceil(current.total / pageSize));
    if (page > lastPage) change({ page: lastPage });
  }, [current, page, pageSize, change]);

  const [selection, setSelection] = useState(NO_SELECTION);
  const selectedIds = selectedUnder(selection, filterKey);
  const pageIds = useMemo(() => shown?.items.map((item) => item.id) ?? [], [shown]);
  const toggleSelected = useCallback((id: string) => setSelection((s) => toggleRow(s, filterKey, id)), [filterKey]);
  const togglePageSelected = useCallback(() => setSelection((s) => togglePage(s, filterKey, pageIds)), [filterKey, pageIds]);
  const clearSelection = useCallback(() => setSelection(NO_SELECTION), []);

  const quickCounts: Readonly<Record<QuickCard, number>> | null = useMemo(() => {
    if (counts.error || !counts.data) return null;
    const { newThisMonth, birthdaysToday, recallsThisWeek, pending } = counts.data;
    return { new: newThisMonth.total, birthdays: birthdaysToday.total, recalls: recallsThisWeek.total, pending: pending.total };
  }, [counts.data, counts.error]);
  const branchName = branchId === null ? null : (me.branches.find((one) => one.id === branchId)?.name ?? null);

  const refetchRows = rows.refetch;
  const retry = useCallback(() => void refetchRows().catch(() => undefined), [refetchRows]);

  return {
    filter,
    sort,
    page,
    pageSize,
    branchId,
    branchName,
    showsTable,
    items: shown?.items ?? [],
    total: shown?.total ?? null,
    loading: rows.loading,
    error: rows.error,
    retry,
    counts: quickCounts,
    selectedIds,
    toggleSelected,
    togglePageSelected,
    clearSelection,
  };
}
