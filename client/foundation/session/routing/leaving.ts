// Leaving a session: what runs after a sign-in and when a session ends, so that nothing of one user's session is
// left for the next. Parts of the app that keep per-session state outside the GraphQL store add a step here.

/** The local key prefix of every user's saved tabs and recent patients on this device. */
export const TABS_KEY_PREFIX = 'corvane.tabs.';

export type LeavingStep = () => void;

const steps = new Set<LeavingStep>();

/** Adds a step run whenever a session is left; returns the function that removes it again. */
export function addLeavingStep(step: LeavingStep): () => void {
  steps.add(step);
  return () => {
    steps.delete(step);
  };
}

export interface LeavingRouter {
  clearCache(): void;
}

export interface LeaveSessionOptions {
  readonly graphqlClient: { clearStore(): Promise<unknown> };
  readonly router: LeavingRouter;
  /** The caller's own step, run after the store is cleared and before the clean-up. */
  readonly followUp?: () => Promise<void> | void;
  /** The local key-value store; the page's own by default. */
  readonly storage?: Storage;
}

function removeTabKeys(storage: Storage): void {
  const keys: string[] = [];
  for (let index = 0; index < storage.length; index += 1) {
    const key = storage.key(index);
    if (key?.startsWith(TABS_KEY_PREFIX)) keys.push(key);
  }
  for (const key of keys) storage.removeItem(key);
}

function runQuietly(what: string, step: () => void): void {
  try {
    step();
  } catch (error) {
    console.error(what, error);
  }
}

/** Rejects only with the follow-up's failure; the clean-up runs whatever happened. */
export async function leaveSession({ graphqlClient, router, followUp, storage }: LeaveSessionOptions): Promise<void> {
  try {
    await graphqlClient.clearStore();
  } catch (error) {
    console.error('Clearing the GraphQL store failed', error);
  }
  try {
    await followUp?.();
  } finally {
    runQuietly('Clearing the router cache failed', () => router.clearCache());
    // A store that cannot be read or written is ignored like every other local-store failure.
    runQuietly('Removing the saved tabs failed', () => removeTabKeys(storage ?? window.localStorage));
    for (const step of [...steps]) runQuietly('A leaving step failed', step);
  }
}
