import { gql } from '@apollo/client';
import { ApolloProvider } from '@apollo/client/react';
import { renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { queryKey } from './queryKey';
import { cacheContents, createTestService, watched } from './testing/testService';
import { useInvalidate } from './useInvalidate';

const PATIENT_LIST = gql`
  query PatientList {
    patients {
      id
      name
    }
  }
`;

describe('useInvalidate', () => {
  it('invalidates through the client the page provides', async () => {
    const service = createTestService();
    await watched(service.client.watchQuery({ query: PATIENT_LIST, fetchPolicy: 'network-only' }));
    const wrapper = ({ children }: { children: ReactNode }) => <ApolloProvider client={service.client}>{children}</ApolloProvider>;
    const { result } = renderHook(() => useInvalidate(), { wrapper });

    await result.current(queryKey(['patients'], [{ fieldName: 'patients' }]));

    expect(service.requests('PatientList')).toBe(2);
    expect(cacheContents(service.client)['ROOT_QUERY']).toEqual({ __typename: 'Query', patients: expect.any(Array) });
  });
});
