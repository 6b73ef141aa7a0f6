import { useCallback, useEffect, useRef } from 'react';
import { FIRST_REPEAT_DELAY, repeatDelay } from './holdRepeat';

/**
 * Repeats an action while a key or button is held: `start` runs it at once, then again after 400 ms and ever
 * sooner; `stop` ends it. The action says whether it changed anything.
 */
export function useHoldRepeat(): { start: (action: () => boolean) => void; stop: () => void } {
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const stop = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  }, []);

  const start = useCallback(
    (action: () => boolean) => {
      stop();
      action();
      const schedule = (delay: number, repeats: number) => {
        timer.current = setTimeout(() => {
          const changed = action();
          schedule(repeatDelay(repeats, changed), changed ? repeats + 1 : repeats);
        }, delay);
      };
      schedule(FIRST_REPEAT_DELAY, 0);
    },
    [stop],
  );

  useEffect(() => stop, [stop]);
  return { start, stop };
}
