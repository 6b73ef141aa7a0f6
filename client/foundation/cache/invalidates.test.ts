// @vitest-environment jsdom
import { gql, type ApolloClient, type TypedDocumentNode } from '@apollo/client';
import { ApolloProvider, useMutation } from '@apollo/client/react';
import { act, renderHook } from '@testing-library/react';
import { createElement, type ReactNode } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { invalidates, invalidatesAwaited } from './invalidates';
import { queryKey } from './queryKey';
import { cacheContents, createTestService, watched } from './testing/testService';

interface Patient {
  readonly __typename: 'Patient';
  readonly id: string;
  readonly name: string;
}

const RENAME: TypedDocumentNode<{ renamePatient: Patient }, { id: string; name: string }> = gql`
  mutation RenamePatient($id: ID!, $name: String!) {
    renamePatient(id: $id, name: $name) {
      id
      name
    }
  }
`;
const APPOINTMENTS = gql`
  query Appointments($patientId: ID!) {
    appointments(patientId: $patientId) {
      id
      label
    }
  }
`;
const PATIENT_LIST: TypedDocumentNode<{ patients: Patient[] }> = gql`
  query PatientList {
    patients {
      id
      name
    }
  }
`;
const UNNAMED_LIST: TypedDocumentNode<{ patients: Patient[] }> = gql`
  query {
    patients {
      id
    }
  }
`;
const NOTES = gql`
  query Notes {
    notes {
      id
      text
    }
  }
`;

const MISUSE =
  'invalidates: the mutation ran without the refetchQueries, update or onQueryUpdated invalidates gives it. Spread invalidates last, pass the mutation’s own update and extra queries as invalidates(keys, { update, refetch }), and never refetchQueries, update or onQueryUpdated beside it; an optimisticResponse is not supported either.';

const patients = queryKey(['patients'], [{ fieldName: 'patients' }]);
const appointmentsOf7 = queryKey(['appointments', '7'], [{ fieldName: 'appointments', args: { patientId: '7' } }]);
const variables = { id: '7', name: 'Salma Haddad' };

function cachedRootFields(client: ApolloClient): string[] {
  return Object.keys(cacheContents(client)['ROOT_QUERY'] ?? {}).filter((name) => name !== '__typename');
}

describe('invalidates', () => {
  it('runs the own update, drops the keys in the same write, and fetches again the affected and named queries', async () => {
    const service = createTestService();
    const { client } = service;
    await watched(client.watchQuery({ query: PATIENT_LIST, fetchPolicy: 'network-only' }));
    await watched(client.watchQuery({ query: NOTES }));
    await watched(client.watchQuery({ query: APPOINTMENTS, variables: { patientId: '7' } }));
    await watched(client.watchQuery({ query: APPOINTMENTS, variables: { patientId: '8' } }));
    const ownUpdate = vi.fn((cache: ApolloClient['cache']) => {
      // Written by the mutation's own update, then dropped by the invalidation that follows it.
      cache.writeQuery({
        query: APPOINTMENTS,
        variables: { patientId: '7' },
        data: { appointments: [{ __typename: 'Appointment', id: '7-new', label: 'New visit' }] },
      });
    });

    const result = await client.mutate({
      mutation: RENAME,
      variables,
      ...invalidatesAwaited([patients, appointmentsOf7], { update: ownUpdate, refetch: ['Notes'] }),
    });

    expect(result.error).toBeUndefined();
    expect(result.data).toEqual({ renamePatient: { __typename: 'Patient', id: '7', name: 'Salma Haddad' } });
    expect(ownUpdate).toHaveBeenCalledOnce();
    expect(cacheContents(client)['Appointment:7-new']).toBeUndefined();
    await service.idle();
    // Patient 7's appointments (left incomplete) were fetched again, patient 8's were not.
    expect(['PatientList', 'Notes', 'Appointments'].map((name) => service.requests(name))).toEqual([2, 2, 3]);
    expect(cachedRootFields(client)).toEqual(expect.arrayContaining(['appointments({"patientId":"7"})', 'appointments({"patientId":"8"})']));
  });

  it('resolves the mutation after the fetches when awaited, and before them otherwise', async () => {
    for (const [options, expected] of [
      [invalidatesAwaited, ['fetched again', 'mutation resolved']],
      [invalidates, ['mutation resolved', 'fetched again']],
    ] as const) {
      const service = createTestService();
      const list = await watched(service.client.watchQuery({ query: PATIENT_LIST, fetchPolicy: 'network-only' }));
      const events: string[] = [];
      list.subscribe((result) => {
        if (!result.loading && result.data?.patients?.some((patient) => patient.name === variables.name)) {
          events.push('fetched again');
        }
      });
      const release = service.hold('PatientList');
      const mutation = service.client
        .mutate({ mutation: RENAME, variables, ...options(patients) })
        .then(() => events.push('mutation resolved'));

      await new Promise((resolve) => setTimeout(resolve, 0));
      await new Promise((resolve) => setTimeout(resolve, 0));
      release();
      await mutation;
      await service.idle();

      expect(events).toEqual(expected);
    }
  });

  it.each([
    [PATIENT_LIST, 'PatientList', 'Reloading PatientList after a write failed'],
    [UNNAMED_LIST, '', 'Reloading a query after a write failed'],
  ])('logs a failed fetch and still resolves the write (%#)', async (query, operationName, message) => {
    const service = createTestService();
    await watched(service.client.watchQuery({ query, fetchPolicy: 'network-only' }));
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    service.fail(operationName);

    const result = await service.client.mutate({ mutation: RENAME, variables, ...invalidatesAwaited(patients) });

    expect(result.data?.renamePatient.name).toBe(variables.name);
    expect(service.requests(operationName)).toBe(2);
    expect(log).toHaveBeenCalledWith(message, expect.any(Error));
  });

  it.each([
    ['an update after the options', { update: () => undefined }],
    ['refetchQueries beside them', { refetchQueries: [] }],
    ['onQueryUpdated beside them', { onQueryUpdated: () => false }],
    ['an optimistic response', { optimisticResponse: { renamePatient: { __typename: 'Patient' as const, ...variables } } }],
  ])('fails the mutation with %s', async (_, overrides) => {
    for (const options of [invalidates, invalidatesAwaited]) {
      const service = createTestService();
      await expect(
        service.client.mutate({ mutation: RENAME, variables, ...options(patients), ...overrides }),
      ).rejects.toThrow(MISUSE);
    }
  });

  it('works as the options of a mutation hook', async () => {
    const service = createTestService();
    await watched(service.client.watchQuery({ query: PATIENT_LIST, fetchPolicy: 'network-only' }));
    const wrapper = ({ children }: { children: ReactNode }) => createElement(ApolloProvider, { client: service.client, children });
    const { result } = renderHook(() => useMutation(RENAME, invalidatesAwaited(patients)), { wrapper });

    await act(async () => {
      await result.current[0]({ variables });
    });

    expect(service.requests('PatientList')).toBe(2);
    expect(result.current[1].error).toBeUndefined();
  });

  it('can be used again after a mutation that ran properly', async () => {
    const service = createTestService();
    const options = invalidates(patients);
    for (const name of ['First', 'Second']) {
      const result = await service.client.mutate({ mutation: RENAME, variables: { id: '8', name }, ...options });
      expect(result.data?.renamePatient.name).toBe(name);
    }
  });
});
