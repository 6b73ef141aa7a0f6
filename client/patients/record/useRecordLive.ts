import { useApolloClient, useSubscription } from '@apollo/client/react';
import { useEffect, useMemo } from 'react';
import { coalesce } from '../../foundation/live/coalesce';
import { useServices } from '../../foundation/app/servicesContext';
import { useShell } from '../../foundation/shell/context/useShell';
import { PatientBalanceEventsDocument, PatientChartEventsDocument, PatientEventsDocument } from '../../src/gql/graphql';

/** Events arriving within this window cause one refresh. */
export const LIVE_REFRESH_MS = 500;

// What each kind of event makes stale, by operation name (or name prefix for the clinical screens' own queries).
const PROFILE_QUERIES = ['PatientProfile', 'PatientSelfRegistration', 'PatientClinicalSummary', 'PatientNextRecall',
  'PatientFamilyLinks', 'PatientLogs', 'PatientTimeline'];
const CHART_QUERIES = ['PatientTimeline', 'PatientClinicalSummary'];
const CHART_PREFIXES = ['Chart', 'Operation', 'Perio', 'PatientChart', 'PatientOperations', 'PatientPerio'];
const BALANCE_QUERIES = ['PatientTimeline'];
const BALANCE_PREFIXES = ['PatientBalance', 'PatientFinance'];

const matches = (names: readonly string[], prefixes: readonly string[]) => (name: string | undefined) =>
  name !== undefined && (names.includes(name) || prefixes.some((prefix) => name.startsWith(prefix)));

/**
 * Keeps an open record current: the patient's own changes, their clinical data (with VIEW_CONDITIONS) and their
 * balance each refresh what they make stale, at most once per 500 ms; after the live connection reconnects, all of
 * it once.
 */
export function useRecordLive(patientId: string): void {
  const client = useApolloClient();
  const { realtime } = useServices();
  const { granted } = useShell();
  const followsChart = granted.has('VIEW_CONDITIONS');
  const followsBalance = granted.has('VIEW_PATIENTS_DETAILS');

  const refreshers = useMemo(() => {
    const refresher = (wanted: (name: string | undefined) => boolean) =>
      coalesce(() => {
        void Promise.resolve(
          client.refetchQueries({ include: 'active', onQueryUpdated: (query) => wanted(query.queryName) }),
        ).catch(() => undefined);
      }, LIVE_REFRESH_MS);
    return {
      profile: refresher(matches(PROFILE_QUERIES, [])),
      chart: refresher(matches(CHART_QUERIES, CHART_PREFIXES)),
      balance: refresher(matches(BALANCE_QUERIES, BALANCE_PREFIXES)),
    };
  }, [client]);
  useEffect(() => () => Object.values(refreshers).forEach((refresher) => refresher.cancel()), [refreshers]);

  useSubscription(PatientEventsDocument, {
    variables: { patientId },
    onData: () => refreshers.profile.schedule(),
  });
  useSubscription(PatientChartEventsDocument, {
    variables: { patientId },
    skip: !followsChart,
    onData: ({ data }) => {
      const event = data.data?.patientChartEvents;
      if (event?.kind === 'DELETED') {
        client.cache.evict({ id: client.cache.identify({ __typename: event.entity, id: event.id }) });
        client.cache.gc();
      }
      refreshers.chart.schedule();
    },
  });
  useSubscription(PatientBalanceEventsDocument, {
    variables: { patientId },
    skip: !followsBalance,
    onData: () => refreshers.balance.schedule(),
  });

  useEffect(
    () =>
      realtime.onReconnected(() => {
        refreshers.profile.schedule();
        if (followsChart) refreshers.chart.schedule();
        if (followsBalance) refreshers.balance.schedule();
      }),
    [realtime, refreshers, followsChart, followsBalance],
  );
}
