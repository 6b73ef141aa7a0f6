import { plainApiError } from '../../api/plainApiError';
import type { ApiError } from '../../api/apiError';

/** Why a link could not be used: it expired (or was used), or the server answered with another error. */
export type LinkProblem = { readonly kind: 'expired' } | { readonly kind: 'failed'; readonly error: ApiError };

export const EXPIRED: LinkProblem = { kind: 'expired' };

/** A failed link request: NOT_FOUND means the token is spent or expired; anything else keeps its code. */
export function linkProblemOf(error: unknown): LinkProblem {
  const apiError = plainApiError(error);
  return apiError.code === 'NOT_FOUND' ? EXPIRED : { kind: 'failed', error: apiError };
}
