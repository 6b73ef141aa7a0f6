import { ApiError } from './apiError';

/**
 * The client's error value for what a plain request (sign-in, e-mailed links) or its follow-up can throw: the plain
 * call rejects with an `ApiError` already; a fetch that never got an answer is a network failure.
 */
export function plainApiError(value: unknown): ApiError {
  if (value instanceof ApiError) return value;
  if (value instanceof TypeError) return new ApiError('NETWORK');
  return new ApiError('UNKNOWN');
}
