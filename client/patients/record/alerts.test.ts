import { expect, it } from 'vitest';
import type { PatientClinicalSummaryQuery } from '../../src/gql/graphql';
import { alertItems } from './alerts';

const summary: PatientClinicalSummaryQuery = {
  patientSummary: {
    patientId: 'p',
    alerts: [
      { kind: 'DUE_DATE', count: 1, at: '2026-05-04', labels: [] },
      { kind: 'UNSIGNED_FORMS', count: 2, at: null, labels: [] },
      { kind: 'MEDICAL', count: 2, at: null, labels: ['Penicillin allergy', 'Diabetes'] },
      { kind: 'LAST_ENCOUNTER', count: 1, at: '2026-04-01T09:00:00Z', labels: [] },
    ],
    lastEncounter: { id: 'enc-7', encounteredAt: '2026-04-01T09:00:00Z', chiefComplaint: null, doctor: null },
  },
  patient: { id: 'p', priceList: { id: 'pl', name: 'VIP' } },
};

it('orders the alerts and links each only to a tab the user may open', () => {
  const items = alertItems(summary, ['overview', 'medical'], (value) => value.slice(0, 10));
  expect(items.map((item) => [item.key, item.opens])).toEqual([
    ['medical-0-0', { tab: 'medical', record: undefined }],
    ['medical-0-1', { tab: 'medical', record: undefined }],
    ['unsigned-forms', null],
    ['last-encounter', null],
    ['due-date', null],
    ['price-list', null],
  ]);
  expect(items[0]!.text).toEqual({ plain: 'Penicillin allergy' });
});

it('opens the last encounter in the encounters tab', () => {
  const item = alertItems(summary, ['encounters'], String).find((entry) => entry.key === 'last-encounter');
  expect(item?.opens).toEqual({ tab: 'encounters', record: 'enc-7' });
});
