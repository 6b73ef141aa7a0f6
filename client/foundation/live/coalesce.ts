/** Runs `run` once, `windowMs` after the first of a burst of `schedule` calls; later calls in the window join it. */
export interface Coalescer {
  schedule(): void;
  cancel(): void;
}

export function coalesce(run: () => void, windowMs: number): Coalescer {
  let timer: ReturnType<typeof setTimeout> | undefined;
  return {
    schedule() {
      timer ??= setTimeout(() => {
        timer = undefined;
        run();
      }, windowMs);
    },
    cancel() {
      clearTimeout(timer);
      timer = undefined;
    },
  };
}
