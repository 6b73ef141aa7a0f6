import { CombinedGraphQLErrors } from '@apollo/client/errors';
import { ApiError, apiErrorFromGraphqlErrors, isRecord } from './apiError';
import { ServerError } from './transportErrors';

/** Turns anything a request can throw into the client's one error value. */
export function toApiError(value: unknown): ApiError {
  if (value instanceof ApiError) return value;
  if (CombinedGraphQLErrors.is(value)) return apiErrorFromGraphqlErrors(value.errors);
  if (value instanceof ServerError) return fromServerError(value);
  if (value instanceof TypeError) return new ApiError('NETWORK');
  return new ApiError('UNKNOWN');
}

function fromServerError(error: ServerError): ApiError {
  const body = parseJson(error.bodyText);
  if (isRecord(body) && Array.isArray(body['errors'])) {
    const fromBody = apiErrorFromGraphqlErrors(body['errors']);
    if (fromBody.code !== 'UNKNOWN') return fromBody;
  }
  return new ApiError(error.status === 429 ? 'RATE_LIMITED' : 'INTERNAL');
}

export function parseJson(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}
