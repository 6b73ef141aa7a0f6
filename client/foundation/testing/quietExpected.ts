import { vi } from 'vitest';

/**
 * Keeps a line a test expects out of the run's output: calls to `console[method]` whose arguments `expected` accepts
 * are dropped, every other call is printed as usual, so an unexpected error still shows. Undone after the test.
 */
export function quietExpected(method: 'error' | 'warn', expected: (...args: unknown[]) => boolean): void {
  const print = console[method].bind(console);
  vi.spyOn(console, method).mockImplementation((...args: unknown[]) => {
    if (!expected(...args)) print(...args);
  });
}
