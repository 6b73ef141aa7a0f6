import type { TypedDocumentNode } from '@graphql-typed-document-node/core';
import { Kind, print, type DocumentNode } from 'graphql';
import type { PlatformFetch } from '../platform/types';
import { ApiError, apiErrorFromGraphqlErrors, isRecord } from './apiError';
import { parseJson } from './toApiError';

export interface PlainGraphqlRequest<TData, TVariables> {
  readonly document: TypedDocumentNode<TData, TVariables>;
  readonly variables: TVariables;
  readonly apiUrl: string;
  readonly fetch: PlatformFetch;
  readonly accessToken?: string | null;
}

/**
 * One GraphQL request without cache or session handling (the sign-in operations use it). Resolves with `data` or
 * rejects with an `ApiError`.
 */
export async function plainGraphql<TData, TVariables>(request: PlainGraphqlRequest<TData, TVariables>): Promise<TData> {
  const headers: Record<string, string> = { 'content-type': 'application/json' };
  if (request.accessToken) headers['authorization'] = `Bearer ${request.accessToken}`;
  const body = JSON.stringify({
    query: print(request.document),
    variables: request.variables,
    operationName: operationNameOf(request.document),
  });

  let response: Response;
  let text: string;
  try {
    response = await request.fetch(request.apiUrl, { method: 'POST', headers, body });
    text = await response.text();
  } catch {
    throw new ApiError('NETWORK');
  }

  const parsed = parseJson(text);
  if (isRecord(parsed) && Array.isArray(parsed['errors']) && parsed['errors'].length > 0) {
    throw apiErrorFromGraphqlErrors(parsed['errors']);
  }
  if (!response.ok) throw new ApiError(response.status === 429 ? 'RATE_LIMITED' : 'INTERNAL');
  if (!isRecord(parsed)) throw new ApiError('INTERNAL');
  const data = parsed['data'];
  if (data === undefined || data === null) throw new ApiError('UNKNOWN');
  return data as TData;
}

/** The name of the document's first operation. */
export function operationNameOf(document: DocumentNode): string | undefined {
  for (const definition of document.definitions) {
    if (definition.kind === Kind.OPERATION_DEFINITION) return definition.name?.value;
  }
  return undefined;
}
