import type { DirectoryList, DirectorySearch, DirectorySort, DirectorySortField } from './directoryTypes';

// What the screen's buttons change in the address.

export type QuickCard = 'new' | 'birthdays' | 'recalls' | 'pending';
export const QUICK_CARDS: readonly QuickCard[] = ['new', 'birthdays', 'recalls', 'pending'];

/** A card is pressed while its filter is on; the pending card stands for the pending list. */
export function cardIsOn(card: QuickCard, search: DirectorySearch): boolean {
  return card === 'pending' ? search.list === 'pending' : search.quick === card;
}

/** Pressing a card toggles its filter; turning on "new this month" also drops the registration range. */
export function cardChange(card: QuickCard, search: DirectorySearch): Partial<DirectorySearch> {
  if (card === 'pending') return listChange(search.list === 'pending' ? 'all' : 'pending');
  if (search.quick === card) return { quick: undefined };
  return card === 'new' ? { quick: card, createdFrom: undefined, createdTo: undefined } : { quick: card };
}

/** A header sorts by its field ascending, and the field already sorted ascending turns descending. */
export function sortChange(field: DirectorySortField, current: DirectorySort): Partial<DirectorySearch> {
  const descending = current.field === field && current.direction === 'ASC';
  return { sort: field, dir: descending ? 'DESC' : undefined };
}

/** Choosing a list: the all-patients list clears the parameter; the recall range and grouping go with their lists. */
export function listChange(list: DirectoryList): Partial<DirectorySearch> {
  const change: Partial<DirectorySearch> = { list: list === 'all' ? undefined : list };
  if (list !== 'recalls') change.due = undefined;
  if (list !== 'groups') change.groupBy = undefined;
  return change;
}

/** How many of the filters popover's four filters (branch, gender, tags, temporary) are on. */
export function popoverFilterCount(search: DirectorySearch): number {
  return [search.branch, search.gender, search.tags, search.temporary].filter((value) => value !== undefined).length;
}

/** Choosing the shell's current branch in the filters removes the parameter. */
export function branchChange(branchId: string, currentBranchId: string | null): Partial<DirectorySearch> {
  return { branch: branchId === currentBranchId ? undefined : branchId };
}

/** One tag switched in the filters; the chosen tags keep the order of the clinic's tag list. */
export function tagChange(tagId: string, chosen: readonly string[], tagOrder: readonly string[]): Partial<DirectorySearch> {
  const next = tagOrder.filter((id) => (id === tagId ? !chosen.includes(id) : chosen.includes(id)));
  return { tags: next.length === 0 ? undefined : next };
}
