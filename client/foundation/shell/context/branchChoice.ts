// The branch a user chose, remembered per clinic and user on this device as the plain branch id. A store that cannot
// be read or written is treated as empty: the user then starts in their first branch.

export const BRANCH_KEY_PREFIX = 'corvane.branch.';

export function branchKey(companyId: string, userId: string): string {
  return `${BRANCH_KEY_PREFIX}${companyId}.${userId}`;
}

export function readStoredBranch(storage: Storage | undefined, key: string): string | null {
  try {
    return storage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function storeBranch(storage: Storage | undefined, key: string, branchId: string): void {
  try {
    storage?.setItem(key, branchId);
  } catch {
    // Not remembered: the choice still holds until the page closes.
  }
}

/** The stored branch when it is still one of the user's branches, else the first one, else none. */
export function resolveBranch<B extends { readonly id: string }>(branches: readonly B[], storedId: string | null): B | null {
  return branches.find((branch) => branch.id === storedId) ?? branches[0] ?? null;
}
