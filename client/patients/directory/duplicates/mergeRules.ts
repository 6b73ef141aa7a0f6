/** What the merge dialog starts with: keep the group's first record and merge the first other one into it. */
export function defaultMergePair(patientIds: readonly string[]): { keepId: string; sourceId: string } | null {
  const [keepId, sourceId] = patientIds;
  return keepId !== undefined && sourceId !== undefined ? { keepId, sourceId } : null;
}

/** The record merged into the kept one: the chosen one while it differs from the kept one, else the first other. */
export function mergeSource(patientIds: readonly string[], keepId: string, chosenSourceId: string): string | null {
  if (chosenSourceId !== keepId && patientIds.includes(chosenSourceId)) return chosenSourceId;
  return patientIds.find((id) => id !== keepId) ?? null;
}

/** The text for a refused merge request; nothing else happens after it. */
export function requestFailureKey(code: string): string {
  if (code === 'CONFLICT') return 'patientTools.merge.alreadyPending';
  if (code === 'VALIDATION' || code === 'NOT_FOUND') return 'patientTools.merge.cannotMerge';
  return `errors.${code}`;
}

/** Failures after which the merge may well still be waiting on the server. */
const STILL_PENDING = new Set(['NETWORK', 'INTERNAL', 'UNKNOWN', 'SERVICE_UNAVAILABLE', 'RATE_LIMITED']);

/** The text for a requested merge whose completion failed; every such failure links to the pending merges. */
export function completionFailureKey(code: string): string {
  return STILL_PENDING.has(code) ? 'patientTools.merge.leftPending' : `errors.${code}`;
}
