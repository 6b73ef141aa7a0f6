import { useApolloClient, useQuery } from '@apollo/client/react';
import { useCallback, useEffect, useMemo, useState } from 'react';
import { useShell } from '../../../foundation/shell/context/useShell';
import { useModuleRegistry } from '../../../foundation/shell/modules/registry';
import { PatientTimelineDocument, type TimelineEntryFieldsFragment, type TimelineKind } from '../../../src/gql/graphql';
import { timelineKindsFor } from '../../../foundation/shell/modules/recordParts';

export const TIMELINE_PAGE = 50;

interface Older {
  readonly entries: readonly TimelineEntryFieldsFragment[];
  readonly nextCursor: string | null;
}

/**
 * The patient's timeline: the kinds the user may see, the chosen ones (none chosen means every kind, and the
 * variable is left out), the first 50 entries and older pages appended by "Load older".
 */
export function useTimeline(patientId: string) {
  const client = useApolloClient();
  const { granted } = useShell();
  const { timelineKinds } = useModuleRegistry();
  const allowed = useMemo(() => timelineKindsFor(granted, timelineKinds), [granted, timelineKinds]);
  const [chosen, setChosen] = useState<readonly TimelineKind[]>([]);
  const variables = useMemo(
    () => ({ patientId, limit: TIMELINE_PAGE, ...(chosen.length > 0 ? { kinds: [...chosen] } : {}) }),
    [patientId, chosen],
  );
  const first = useQuery(PatientTimelineDocument, { variables, skip: allowed.length === 0, notifyOnNetworkStatusChange: true });
  const [older, setOlder] = useState<Older | null>(null);
  const [loadingOlder, setLoadingOlder] = useState(false);
  const [olderError, setOlderError] = useState<unknown>(null);
  // A new first page (another filter, or a refresh) starts the list again.
  useEffect(() => {
    setOlder(null);
    setOlderError(null);
  }, [first.data]);

  const page = first.data?.patientTimeline;
  const entries = useMemo(() => [...(page?.entries ?? []), ...(older?.entries ?? [])], [page, older]);
  const nextCursor = older ? older.nextCursor : (page?.nextCursor ?? null);

  const loadOlder = useCallback(async () => {
    if (!nextCursor || loadingOlder) return;
    setLoadingOlder(true);
    setOlderError(null);
    try {
      const { data } = await client.query({ query: PatientTimelineDocument, variables: { ...variables, before: nextCursor }, fetchPolicy: 'network-only' });
      if (data) setOlder((current) => ({ entries: [...(current?.entries ?? []), ...data.patientTimeline.entries], nextCursor: data.patientTimeline.nextCursor ?? null }));
    } catch (error) {
      setOlderError(error);
    } finally {
      setLoadingOlder(false);
    }
  }, [client, variables, nextCursor, loadingOlder]);

  const toggleKind = useCallback(
    (kind: TimelineKind) => setChosen((current) => (current.includes(kind) ? current.filter((k) => k !== kind) : [...current, kind])),
    [],
  );
  const refetch = first.refetch;
  return {
    allowed,
    chosen,
    toggleKind,
    showAll: () => setChosen([]),
    entries,
    nextCursor,
    loading: first.loading && !page,
    error: first.error ?? olderError,
    retry: () => void refetch().catch(() => undefined),
    loadOlder,
    loadingOlder,
  };
}
