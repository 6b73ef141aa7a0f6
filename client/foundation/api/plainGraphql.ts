import type { DocumentTypeDecoration } from '@graphql-typed-document-node/core';
import type { PlatformFetch } from '../platform/types';
import { ApiError, apiErrorFromGraphqlErrors, isRecord } from './apiError';
import { parseJson } from './parseJson';

/** One operation as text, typed with its result and variables (how the sign-in operations are generated). */
export type PlainDocument<TData, TVariables> = DocumentTypeDecoration<TData, TVariables> & { toString(): string };

export interface PlainGraphqlRequest<TData, TVariables> {
  readonly document: PlainDocument<TData, TVariables>;
  readonly variables: TVariables;
  readonly apiUrl: string;
  readonly fetch: PlatformFetch;
  readonly accessToken?: string | null;
}

/**
 * One GraphQL request without cache or session handling (the sign-in operations use it): the document goes as it
 * was written, so the sign-in screens need no GraphQL library. Resolves with `data` or rejects with an `ApiError`.
 */
export async function plainGraphql<TData, TVariables>(request: PlainGraphqlRequest<TData, TVariables>): Promise<TData> {
  const headers: Record<string, string> = { 'content-type': 'application/json' };
  if (request.accessToken) headers['authorization'] = `Bearer ${request.accessToken}`;
  const query = request.document.toString();
  const body = JSON.stringify({ query, variables: request.variables, operationName: operationNameOf(query) });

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

// The generated documents hold one named operation each, with no comments: its keyword and name lead the text.
const OPERATION = /^\s*(?:query|mutation|subscription)\s+([_A-Za-z][_0-9A-Za-z]*)/;

/** The name of the document's operation. */
function operationNameOf(query: string): string | undefined {
  return OPERATION.exec(query)?.[1];
}
