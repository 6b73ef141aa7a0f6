import type { PatientClinicalSummaryQuery } from '../../src/gql/graphql';
import type { RecordTabId } from './recordTabs';

export interface AlertItem {
  readonly key: string;
  /** Catalogue key and values of the text, or the text itself for medical labels. */
  readonly text: { readonly key: string; readonly values?: Record<string, string | number> } | { readonly plain: string };
  readonly tone: 'warning' | 'neutral';
  /** The tab (and record in it) the alert opens, when the user may open it. */
  readonly opens: { readonly tab: RecordTabId; readonly record?: string } | null;
}

const ORDER = ['MEDICAL', 'PENDING_MEDICAL', 'UNSIGNED_FORMS', 'LAST_ENCOUNTER', 'DUE_DATE'] as const;

/**
 * The header's alerts in their fixed order: each medical label, a medical form to review, unsigned forms, the last
 * encounter, the recall date and last the price list. An alert links to its tab only when that tab is offered.
 */
export function alertItems(
  summary: PatientClinicalSummaryQuery,
  offered: readonly RecordTabId[],
  formatDate: (value: string) => string,
): AlertItem[] {
  const link = (tab: RecordTabId, record?: string) => (offered.includes(tab) ? { tab, record } : null);
  const alerts = [...summary.patientSummary.alerts].sort((a, b) => ORDER.indexOf(a.kind) - ORDER.indexOf(b.kind));
  const items: AlertItem[] = alerts.flatMap((alert, index): AlertItem[] => {
    switch (alert.kind) {
      case 'MEDICAL':
        return alert.labels.map((label, n) => ({ key: `medical-${index}-${n}`, text: { plain: label }, tone: 'warning', opens: link('medical') }));
      case 'PENDING_MEDICAL':
        return [{ key: 'pending-medical', text: { key: 'patientProfile.alerts.pendingMedical' }, tone: 'warning', opens: link('medical') }];
      case 'UNSIGNED_FORMS':
        return [{ key: 'unsigned-forms', text: { key: 'patientProfile.alerts.unsignedForms', values: { count: alert.count } }, tone: 'neutral', opens: link('forms') }];
      case 'LAST_ENCOUNTER': {
        const encounter = summary.patientSummary.lastEncounter;
        const at = alert.at ?? encounter?.encounteredAt;
        if (!at) return [];
        return [{
          key: 'last-encounter',
          text: { key: 'patientProfile.alerts.lastEncounter', values: { date: formatDate(at) } },
          tone: 'neutral',
          opens: link('encounters', encounter?.id),
        }];
      }
      case 'DUE_DATE':
        return alert.at
          ? [{ key: 'due-date', text: { key: 'patientProfile.alerts.recall', values: { date: formatDate(alert.at) } }, tone: 'neutral', opens: null }]
          : [];
    }
  });
  const priceList = summary.patient.priceList;
  if (priceList) items.push({ key: 'price-list', text: { key: 'patientProfile.alerts.priceList', values: { name: priceList.name } }, tone: 'neutral', opens: null });
  return items;
}
