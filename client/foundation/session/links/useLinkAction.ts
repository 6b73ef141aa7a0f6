import { useEffect, useRef, useState } from 'react';

/**
 * Runs the action once per distinct token value, also when development mode runs effects twice, and gives its
 * result for the current token: undefined while it runs (or when there is no token).
 */
export function useLinkAction<R>(token: string | undefined, action: (token: string) => Promise<R>): R | undefined {
  const started = useRef<string | undefined>(undefined);
  const latestAction = useRef(action);
  const [outcome, setOutcome] = useState<{ readonly token: string; readonly result: R } | undefined>(undefined);

  useEffect(() => {
    latestAction.current = action;
  });

  useEffect(() => {
    if (token === undefined || started.current === token) return;
    started.current = token;
    latestAction
      .current(token)
      .then((result) => setOutcome({ token, result }))
      .catch((error: unknown) => console.error('An action started by an emailed link failed', error));
  }, [token]);

  return outcome !== undefined && outcome.token === token ? outcome.result : undefined;
}
