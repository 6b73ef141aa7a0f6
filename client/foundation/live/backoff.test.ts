import { describe, expect, it } from 'vitest';
import { backoffStep } from './backoff';

describe('backoffStep', () => {
  it.each([
    // attempt, random, minimum, delay, next attempt
    [0, 0.5, 0, 1000, 1],
    [1, 0.5, 0, 2000, 2],
    [2, 0.5, 0, 5000, 3],
    [3, 0.5, 0, 10_000, 4],
    [4, 0.5, 0, 30_000, 5],
    [9, 0.5, 0, 30_000, 10],
    [0, 0, 0, 750, 1],
    [1, 0.999, 0, 2499, 2],
    [3, 0.3, 0, 9000, 4],
    [0, 0.5, 5000, 5000, 3],
    [0, 0, 5000, 5000, 3],
    [0, 0.999, 5000, 6248, 3],
    [3, 0.5, 5000, 10_000, 4],
  ])('attempt %i with random %f and minimum %i waits %i ms', (attempt, random, minimum, delay, next) => {
    expect(backoffStep(attempt, () => random, minimum)).toEqual({ delayMs: delay, nextAttempt: next });
  });
});
