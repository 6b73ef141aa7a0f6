/** Waiting times of the live-events connection: the back-off ladder with its jitter. */

export const BACKOFF_LADDER_MS = [1000, 2000, 5000, 10_000, 30_000] as const;

/** The least wait before trying again after the server refused the session (4401 with no token, 4403). */
export const REFUSED_MIN_WAIT_MS = 5000;

/** A random number in [0, 1), as `Math.random` gives. */
export type Random = () => number;

export interface BackoffStep {
  readonly delayMs: number;
  /** The attempt counter after this wait. */
  readonly nextAttempt: number;
}

/**
 * The wait before attempt `attempt` (0 for the first retry): that rung of the ladder (the last one repeats), jittered
 * by ×(0.75 + random × 0.5) and rounded. With a minimum, the ladder starts at its first rung not below it, and the
 * jittered wait never falls under it either.
 */
export function backoffStep(attempt: number, random: Random, minimumMs = 0): BackoffStep {
  const lastRung = BACKOFF_LADDER_MS.length - 1;
  const firstAllowed = BACKOFF_LADDER_MS.findIndex((rung) => rung >= minimumMs);
  const rung = Math.min(Math.max(attempt, firstAllowed === -1 ? lastRung : firstAllowed), lastRung);
  const jittered = Math.round(BACKOFF_LADDER_MS[rung]! * (0.75 + random() * 0.5));
  return { delayMs: Math.max(jittered, minimumMs), nextAttempt: Math.max(attempt, rung) + 1 };
}
