import { useCallback, useState } from 'react';
import type { Me } from '../../session/routing/loadMe';
import { branchKey, readStoredBranch, resolveBranch, storeBranch } from './branchChoice';
import type { ShellBranch } from './shellContext';

interface Choice {
  readonly key: string;
  readonly id: string | null;
}

function pageStorage(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

/** The current branch of the signed-in user; the stored choice is read again when the clinic or user changes. */
export function useBranchChoice(me: Me, storage: Storage | undefined = pageStorage()) {
  const key = branchKey(me.companyId, me.user.id);
  const [choice, setChoice] = useState<Choice>(() => ({ key, id: readStoredBranch(storage, key) }));
  let current = choice;
  if (choice.key !== key) {
    current = { key, id: readStoredBranch(storage, key) };
    setChoice(current);
  }

  const { branches } = me;
  const selectBranch = useCallback(
    (branchId: string) => {
      if (!branches.some((branch) => branch.id === branchId)) return;
      storeBranch(storage, key, branchId);
      setChoice({ key, id: branchId });
    },
    [branches, storage, key],
  );

  const branch: ShellBranch | null = resolveBranch(branches, current.id);
  return { branch, selectBranch };
}
