export interface PriceListOption {
  readonly id: string;
  readonly name: string;
  readonly branchIds: readonly string[];
}

export type PriceListHint =
  | { readonly key: 'patientForm.priceList.hint'; readonly branch: string }
  | { readonly key: 'patientForm.priceList.hintNoBranch' }
  | { readonly key: 'patientForm.priceList.notOffered'; readonly branch: string };

/** The lists offered in the chosen branch, plus the patient's current list even when the branch does not offer it. */
export function priceListChoices(lists: readonly PriceListOption[], branchId: string, currentId: string): PriceListOption[] {
  return lists.filter((list) => (branchId !== '' && list.branchIds.includes(branchId)) || list.id === currentId);
}

/** The hint under the field: what the branch offers, or that it does not offer the chosen list. */
export function priceListHint(lists: readonly PriceListOption[], branch: { id: string; name: string } | null, chosenId: string): PriceListHint {
  if (!branch) return { key: 'patientForm.priceList.hintNoBranch' };
  const chosen = lists.find((list) => list.id === chosenId);
  if (chosen && !chosen.branchIds.includes(branch.id)) return { key: 'patientForm.priceList.notOffered', branch: branch.name };
  return { key: 'patientForm.priceList.hint', branch: branch.name };
}
