import { gql, type WatchQueryFetchPolicy } from '@apollo/client';
import { describe, expect, it } from 'vitest';
import { invalidate } from './invalidate';
import { queryKey } from './queryKey';
import { cacheContents, createTestService, watched } from './testing/testService';

const APPOINTMENTS = gql`
  query Appointments($patientId: ID!, $day: String) {
    appointments(patientId: $patientId, day: $day) {
      id
      label
    }
  }
`;
const PATIENT = gql`
  query Patient($id: ID!) {
    patient(id: $id) {
      id
      name
    }
  }
`;
// Written straight into the cache: a record keyed by its own fields under the app's policies.
const CHART = gql`
  query Chart($patientId: ID!) {
    chart(patientId: $patientId) {
      patientId
      notation
    }
  }
`;
const PATIENT_LIST = gql`
  query PatientList {
    patients {
      id
      name
    }
  }
`;

const appointmentsOf = (patientId: string) =>
  queryKey(['appointments', 'patient', patientId], [{ fieldName: 'appointments', args: { patientId } }]);

function rootFields(service: ReturnType<typeof createTestService>): string[] {
  const root = cacheContents(service.client)['ROOT_QUERY'] ?? {};
  return Object.keys(root).filter((name) => name !== '__typename').sort();
}

describe('invalidate', () => {
  it('drops the matching field variants, whole fields and entities in one write, then collects garbage', async () => {
    const service = createTestService();
    const { client } = service;
    for (const variables of [{ patientId: '7' }, { patientId: '7', day: '2026-12-16' }, { patientId: '8' }]) {
      await client.query({ query: APPOINTMENTS, variables });
    }
    await client.query({ query: PATIENT, variables: { id: '7' } });
    await client.query({ query: PATIENT_LIST });
    client.cache.writeQuery({
      query: CHART,
      variables: { patientId: '7' },
      data: { chart: { __typename: 'PatientChart', patientId: '7', notation: 'FDI' } },
    });
    let broadcasts = 0;
    client.cache.watch({ query: PATIENT_LIST, optimistic: false, callback: () => (broadcasts += 1) });

    await invalidate(
      client.cache,
      appointmentsOf('7'),
      [
        queryKey(['patients'], [{ fieldName: 'patients' }]),
        queryKey(['patient', '7'], [
          { __typename: 'Patient', id: '7' },
          { __typename: 'PatientChart', patientId: '7' },
        ]),
      ],
    );

    expect(rootFields(service)).toEqual([
      'appointments({"patientId":"8"})',
      'chart({"patientId":"7"})',
      'patient({"id":"7"})',
    ]);
    const cached = cacheContents(client);
    expect(Object.keys(cached).filter((id) => id.startsWith('Appointment:'))).toEqual(['Appointment:8-any']);
    // Patient 8 was only reachable through the dropped list.
    expect(cached['Patient:7']).toBeUndefined();
    expect(cached['PatientChart:{"patientId":"7"}']).toBeUndefined();
    expect(cached['Patient:8']).toBeUndefined();
    expect(broadcasts).toBe(1);
  });

  it('sends no request for a field no active query reads', async () => {
    const service = createTestService();
    await service.client.query({ query: APPOINTMENTS, variables: { patientId: '7' } });
    await watched(service.client.watchQuery({ query: PATIENT_LIST }));

    await invalidate(service.client, appointmentsOf('7'));
    await service.idle();

    expect(rootFields(service)).toEqual(['patients']);
    expect([service.requests('Appointments'), service.requests('PatientList')]).toEqual([1, 1]);
  });

  // Each row watches patient 8's appointments under one fetch policy, then invalidates patient 7's or 8's.
  it.each<[WatchQueryFetchPolicy, string, number]>([
    ['cache-and-network', '8', 1],
    ['cache-first', '8', 1],
    ['network-only', '8', 1],
    ['no-cache', '8', 1],
    ['cache-only', '8', 0],
    ['standby', '8', 0],
    ['network-only', '7', 1],
    ['no-cache', '7', 1],
    ['cache-and-network', '7', 0],
    ['cache-first', '7', 0],
  ])('a %s query of patient 8 after invalidating patient %s: %i more request', async (fetchPolicy, invalidated, more) => {
    const service = createTestService();
    const { client } = service;
    await client.query({ query: APPOINTMENTS, variables: { patientId: '7' } });
    await client.query({ query: APPOINTMENTS, variables: { patientId: '8' } });
    const query = client.watchQuery({ query: APPOINTMENTS, variables: { patientId: '8' }, fetchPolicy });
    if (fetchPolicy === 'standby') query.subscribe(() => undefined);
    else await watched(query);
    await service.idle();
    const before = service.requests('Appointments');

    await invalidate(client, appointmentsOf(invalidated));
    await service.idle();

    expect(service.requests('Appointments') - before).toBe(more);
  });

  it('fetches a query once for several invalidations in one turn', async () => {
    const service = createTestService();
    await watched(service.client.watchQuery({ query: PATIENT_LIST, fetchPolicy: 'network-only' }));
    const patients = queryKey(['patients'], [{ fieldName: 'patients' }]);

    await Promise.all([invalidate(service.client, patients), invalidate(service.client, patients, appointmentsOf('7'))]);
    await service.idle();

    expect(service.requests('PatientList')).toBe(2);
  });

  it('fetches again, after it lands, a query whose answer was in flight when the write came', async () => {
    const service = createTestService();
    const list = await watched(service.client.watchQuery({ query: PATIENT_LIST, fetchPolicy: 'network-only' }));
    const release = service.hold('PatientList');
    void list.refetch();

    const done = invalidate(service.client, queryKey(['patients'], [{ fieldName: 'patients' }]));
    await new Promise((resolve) => setTimeout(resolve, 0));
    release();
    await done;

    expect(service.requests('PatientList')).toBe(3);
  });

  it.each<[string, unknown[]]>([
    ['invalidate: no key given', []],
    ['invalidate: no key given', [[]]],
    ['invalidate: {"fieldName":"patients"} is not a query key or a list of them', [{ fieldName: 'patients' }]],
    ['invalidate: undefined is not a query key or a list of them', [undefined]],
    ['invalidate: "patients" is not a query key', [[appointmentsOf('7'), 'patients']]],
    ['invalidate: {"path":["patients"],"targets":[]} is not a query key', [[{ path: ['patients'], targets: [] }]]],
  ])('refuses its arguments: %s', (message, keys) => {
    const service = createTestService();
    const call = invalidate as (...values: unknown[]) => Promise<void>;
    expect(() => call(service.client, ...keys)).toThrow(new Error(message));
  });
});
