import { CombinedGraphQLErrors } from '@apollo/client/errors';
import { describe, expect, it } from 'vitest';
import { ApiError, UnreachableError, isTerminalSessionCode, isUnreachable, type ApiErrorCode } from './apiError';
import { fieldErrors } from './fieldErrors';
import { toApiError } from './toApiError';
import { MalformedResponseError, ServerError } from './transportErrors';

describe('toApiError', () => {
  const forbidden = { message: 'no', extensions: { code: 'FORBIDDEN', reason: 'BRANCH' } };

  it.each<[string, unknown, ApiErrorCode]>([
    ['a GraphQL error list with a server code', new CombinedGraphQLErrors({ errors: [{ message: 'x' }, forbidden] }), 'FORBIDDEN'],
    ['a GraphQL error list without one', new CombinedGraphQLErrors({ errors: [{ message: 'x', extensions: { code: 'NETWORK' } }] }), 'UNKNOWN'],
    ['a 429 with a plain body', new ServerError(429, 'slow down'), 'RATE_LIMITED'],
    ['a 500 with a plain body', new ServerError(500, ''), 'INTERNAL'],
    ['a 429 whose body names a code', new ServerError(429, JSON.stringify({ errors: [{ extensions: { code: 'LOGIN_BLOCKED' } }] })), 'LOGIN_BLOCKED'],
    ['a 503 whose errors name no known code', new ServerError(503, JSON.stringify({ errors: [{ message: 'x' }] })), 'INTERNAL'],
    ['a failed fetch', new TypeError('Failed to fetch'), 'NETWORK'],
    ['a malformed response', new MalformedResponseError('status 200'), 'UNKNOWN'],
    ['a plain error', new Error('boom'), 'UNKNOWN'],
    ['a thrown string', 'boom', 'UNKNOWN'],
  ])('classifies %s', (_case, thrown, code) => {
    expect(toApiError(thrown).code).toBe(code);
  });

  it('keeps the extensions of the error that carried the code and returns an ApiError unchanged', () => {
    const error = toApiError(new CombinedGraphQLErrors({ errors: [forbidden] }));
    expect(error).toMatchObject({ name: 'ApiError', code: 'FORBIDDEN', extensions: { code: 'FORBIDDEN', reason: 'BRANCH' } });
    expect(toApiError(error)).toBe(error);
  });
});

describe('fieldErrors', () => {
  it.each<[string, ApiErrorCode, Record<string, unknown>, string[]]>([
    ['a list cut at "." and "["', 'VALIDATION', { fields: ['lines[0].price', 'lines[1].qty', 'address.city', 'name'] }, ['lines', 'address', 'name']],
    ['one field', 'VALIDATION', { field: 'phone1' }, ['phone1']],
    ['non-strings ignored', 'VALIDATION', { fields: ['name', 4, null, { x: 1 }] }, ['name']],
    ['nothing named', 'VALIDATION', {}, []],
    ['another code', 'CONFLICT', { fields: ['name'] }, []],
  ])('reads %s', (_case, code, extensions, expected) => {
    expect(fieldErrors(new ApiError(code, extensions))).toEqual(expected);
  });
});

describe('code sets', () => {
  it.each<[ApiErrorCode, boolean, boolean]>([
    ['UNAUTHENTICATED', true, false],
    ['USER_DISABLED', true, false],
    ['MUST_RESET_PASSWORD', true, false],
    ['NETWORK', false, true],
    ['INTERNAL', false, true],
    ['RATE_LIMITED', false, true],
    ['SERVICE_UNAVAILABLE', false, true],
    ['FORBIDDEN', false, false],
    ['UNKNOWN', false, false],
  ])('%s: ends the session %s, unreachable %s', (code, terminal, unreachable) => {
    expect(isTerminalSessionCode(code)).toBe(terminal);
    expect(isUnreachable(new ApiError(code))).toBe(unreachable);
  });

  it('counts the unreachable error and nothing else that is not an ApiError', () => {
    const error = new UnreachableError();
    expect(error).toMatchObject({ name: 'UnreachableError', message: 'UNREACHABLE' });
    expect(isUnreachable(error)).toBe(true);
    expect(isUnreachable(new TypeError('Failed to fetch'))).toBe(false);
  });
});
