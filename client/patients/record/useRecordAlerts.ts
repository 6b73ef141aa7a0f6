import { useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import { useShell } from '../../foundation/shell/context/useShell';
import { PatientClinicalSummaryDocument } from '../../src/gql/graphql';
import { alertItems } from './alerts';
import { formatPlainDate } from './plainDates';
import type { RecordTabId } from './recordTabs';

const PLAIN_DATE = /^\d{4}-\d{2}-\d{2}$/;

/** The header's clinical alerts from the patient's clinical summary. */
export function useRecordAlerts(patientId: string, offered: readonly RecordTabId[]) {
  const { formatters } = useShell();
  const summary = useQuery(PatientClinicalSummaryDocument, { variables: { patientId }, notifyOnNetworkStatusChange: true });
  const items = useMemo(() => {
    if (!summary.data) return [];
    const formatDate = (value: string) => (PLAIN_DATE.test(value) ? formatPlainDate(formatters.localeTag, value) : formatters.date(value));
    return alertItems(summary.data, offered, formatDate);
  }, [summary.data, offered, formatters]);
  const refetch = summary.refetch;
  return { items, error: summary.error, retry: () => void refetch().catch(() => undefined) };
}
