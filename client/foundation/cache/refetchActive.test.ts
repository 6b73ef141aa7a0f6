import { gql } from '@apollo/client';
import { describe, expect, it } from 'vitest';
import { invalidate } from './invalidate';
import { queryKey } from './queryKey';
import { refetchActive } from './refetchActive';
import { createTestService, watched } from './testing/testService';

const PATIENT_LIST = gql`
  query PatientList {
    patients {
      id
      name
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
const CACHED_NOTES = gql`
  query CachedNotes {
    notes {
      id
      text
    }
  }
`;

async function serviceWithQueries() {
  const service = createTestService();
  const { client } = service;
  await watched(client.watchQuery({ query: PATIENT_LIST, fetchPolicy: 'network-only' }));
  await watched(client.watchQuery({ query: NOTES }));
  await watched(client.watchQuery({ query: CACHED_NOTES, fetchPolicy: 'cache-only' }));
  return service;
}

describe('refetchActive', () => {
  it('fetches every active query again except the named and the cache-only ones', async () => {
    const service = await serviceWithQueries();

    await refetchActive(service.client, { except: ['Notes'] });

    expect(['PatientList', 'Notes', 'CachedNotes'].map((name) => service.requests(name))).toEqual([2, 1, 0]);
  });

  it('shares one fetch per query with invalidations of the same turn', async () => {
    const service = await serviceWithQueries();

    await Promise.all([
      refetchActive(service.client),
      invalidate(service.client, queryKey(['patients'], [{ fieldName: 'patients' }])),
    ]);
    await service.idle();

    expect(['PatientList', 'Notes', 'CachedNotes'].map((name) => service.requests(name))).toEqual([2, 2, 0]);
  });
});
