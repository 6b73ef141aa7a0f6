import { CombinedGraphQLErrors } from '@apollo/client/errors';
import { ApiError, apiErrorFromGraphqlErrors, isRecord } from './apiError';
import { parseJson } from './parseJson';
import { plainApiError } from './plainApiError';
import { ServerError } from './transportErrors';

/** Turns anything a request can throw into the client's one error value. */
export function toApiError(value: unknown): ApiError {
  if (CombinedGraphQLErrors.is(value)) return apiErrorFromGraphqlErrors(value.errors);
  if (value instanceof ServerError) return fromServerError(value);
  return plainApiError(value);
}

function fromServerError(error: ServerError): ApiError {
  const body = parseJson(error.bodyText);
  if (isRecord(body) && Array.isArray(body['errors'])) {
    const fromBody = apiErrorFromGraphqlErrors(body['errors']);
    if (fromBody.code !== 'UNKNOWN') return fromBody;
  }
  return new ApiError(error.status === 429 ? 'RATE_LIMITED' : 'INTERNAL');
}
