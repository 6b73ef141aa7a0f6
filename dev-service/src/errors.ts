import { GraphQLError } from 'graphql';
import type { ErrorCode } from './generated/contract.js';

/** The codes a client may receive in `extensions.code`: the schema's `ErrorCode` enum but the client's own two. */
export type ServerCode = Exclude<ErrorCode, 'NETWORK' | 'UNKNOWN'>;

const MESSAGES: Record<ServerCode, string> = {
  UNAUTHENTICATED: 'Not signed in, or the session has ended.',
  FORBIDDEN: 'The caller may not do this.',
  NOT_FOUND: 'Not found.',
  VALIDATION: 'Some input is not valid.',
  CONFLICT: 'The record changed meanwhile.',
  RATE_LIMITED: 'Too many requests.',
  SERVICE_UNAVAILABLE: 'The service is unavailable.',
  INTERNAL: 'Internal error.',
  DELETE_DISABLED: 'Deleting is turned off for this clinic.',
  MUST_RESET_PASSWORD: 'The password must be changed before signing in.',
  USER_DISABLED: 'The account is disabled.',
  EMAIL_UNVERIFIED: 'The e-mail address is not verified.',
  LOGIN_BLOCKED: 'Too many failed sign-in attempts.',
  WRONG_CREDENTIALS: 'The clinic login, username or password is not right.',
  REQUIRES_2FA: 'A verification code is required.',
  IDEMPOTENCY_KEY_USED: 'This idempotency key was already used with other input.',
};

/** A failure the client is meant to see: a GraphQL error whose extensions carry the code and its details. */
export function serviceError(code: ServerCode, extensions: Record<string, unknown> = {}): GraphQLError {
  return new GraphQLError(MESSAGES[code], { extensions: { code, ...extensions } });
}

