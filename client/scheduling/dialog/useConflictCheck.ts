import { useApolloClient } from '@apollo/client/react';
import { useCallback, useEffect, useRef, useState } from 'react';
import { AppointmentConflictsDocument, type AppointmentInput } from '../../src/gql/graphql';
import { knownConflicts, type Conflict } from './conflictKinds';

/** How long the desk may pause typing before the time is checked. */
export const CONFLICT_CHECK_DELAY_MS = 400;

/**
 * The conflicts of the booking as it now stands: asked of the service (never from the cache) once typing pauses, and
 * shown only while the answer is for the current input. A failed check shows none and holds nothing back.
 */
export function useConflictCheck(input: AppointmentInput | null, appointmentId: string | null) {
  const client = useApolloClient();
  const key = input === null ? null : JSON.stringify([input, appointmentId]);
  const [answer, setAnswer] = useState<{ readonly key: string; readonly conflicts: Conflict[] } | null>(null);
  const latest = useRef({ input, appointmentId });
  latest.current = { input, appointmentId };

  useEffect(() => {
    if (key === null) return;
    let current = true;
    const timer = setTimeout(() => {
      const { input: checked, appointmentId: id } = latest.current;
      if (checked === null) return;
      client
        .query({ query: AppointmentConflictsDocument, variables: { input: checked, appointmentId: id }, fetchPolicy: 'network-only' })
        .then((result) => {
          if (current && result.data) setAnswer({ key, conflicts: knownConflicts(result.data.appointmentConflicts) });
        })
        .catch(() => {
          if (current) setAnswer({ key, conflicts: [] });
        });
    }, CONFLICT_CHECK_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [client, key]);

  /** A save refused with conflicts: they replace the list for the same input. */
  const refusedWith = useCallback(
    (conflicts: unknown) => {
      if (key !== null) setAnswer({ key, conflicts: knownConflicts(conflicts) });
    },
    [key],
  );

  return { conflicts: answer !== null && answer.key === key ? answer.conflicts : [], refusedWith };
}
