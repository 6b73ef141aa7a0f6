import type { GraphqlClient } from '../../api/graphqlClient';
import { toApiError } from '../../api/toApiError';
import { MeDocument, type MeQuery } from '../../../src/gql/graphql';

export type Me = MeQuery['me'];

/** Who is signed in, always asked of the server (never the cache); rejects with an `ApiError`. */
export async function loadMe(graphqlClient: Pick<GraphqlClient, 'query'>): Promise<Me> {
  let data: MeQuery | undefined;
  try {
    ({ data } = await graphqlClient.query({ query: MeDocument, fetchPolicy: 'network-only' }));
  } catch (error) {
    throw toApiError(error);
  }
  if (!data) throw toApiError(undefined);
  return data.me;
}
