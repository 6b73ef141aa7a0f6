import { useCallback, useEffect, useRef, useState } from 'react';

export interface SingleFlight {
  /** True while an action started by `run` is running. */
  readonly busy: boolean;
  /** Runs the action unless one is already running; a call made meanwhile is ignored and resolves with undefined. */
  run<T>(action: () => Promise<T>): Promise<T | undefined>;
}

/** One action at a time: a double click or a held Enter submits once. */
export function useSingleFlight(): SingleFlight {
  const running = useRef(false);
  const mounted = useRef(true);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const run = useCallback(async <T,>(action: () => Promise<T>): Promise<T | undefined> => {
    if (running.current) return undefined;
    running.current = true;
    setBusy(true);
    try {
      return await action();
    } finally {
      running.current = false;
      if (mounted.current) setBusy(false);
    }
  }, []);

  return { busy, run };
}
