/** Wait before a held key or button starts repeating. */
export const FIRST_REPEAT_DELAY = 400;
/** Wait between repeats that change nothing (the value sits at a bound). */
export const IDLE_REPEAT_DELAY = 240;
const FASTEST_REPEAT_DELAY = 40;

/** The wait before the next repeat, after `repeats` repeats so far; each one comes sooner, down to 40 ms. */
export function repeatDelay(repeats: number, changed: boolean): number {
  if (!changed) return IDLE_REPEAT_DELAY;
  return Math.max(FASTEST_REPEAT_DELAY, 150 * 0.86 ** repeats);
}
