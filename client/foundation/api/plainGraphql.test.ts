import { describe, expect, it, vi } from 'vitest';
import type { ApiErrorCode } from './apiError';
import { plainGraphql, type PlainDocument } from './plainGraphql';

const API = 'https://api.example.test/graphql';
const RESEND = `
    mutation ResendVerification($companyLogin: String!, $identifier: String!) {
  resendVerification(companyLogin: $companyLogin, identifier: $identifier)
}
    ` as PlainDocument<{ resendVerification: boolean }, { companyLogin: string; identifier: string }>;
const variables = { companyLogin: 'smile', identifier: 'huda' };

function call(fetch: (url: string, init?: RequestInit) => Promise<Response>, accessToken?: string) {
  return plainGraphql({ document: RESEND, variables, apiUrl: API, fetch, accessToken });
}

describe('plain GraphQL call', () => {
  it('posts the document, its variables and its operation name, with the token when given', async () => {
    const fetch = vi.fn(async (_url: string, _init?: RequestInit) => Response.json({ data: { resendVerification: true } }));
    expect(await call(fetch, 'access-1')).toEqual({ resendVerification: true });
    const [url, init] = fetch.mock.calls[0]!;
    expect(url).toBe(API);
    expect(init).toMatchObject({
      method: 'POST',
      headers: { 'content-type': 'application/json', authorization: 'Bearer access-1' },
    });
    const body = JSON.parse(init?.body as string) as Record<string, unknown>;
    expect(body).toMatchObject({ operationName: 'ResendVerification', variables });
    expect(body['query']).toContain('resendVerification(companyLogin: $companyLogin');

    await call(fetch);
    expect(fetch.mock.calls[1]![1]!.headers).toEqual({ 'content-type': 'application/json' });
  });

  const graphqlErrors = (code: string, status = 200) =>
    Response.json({ errors: [{ message: 'x', extensions: { code, minutes: 15 } }] }, { status });

  it.each<[string, () => Promise<Response>, ApiErrorCode]>([
    ['a failed fetch', () => Promise.reject(new TypeError('Failed to fetch')), 'NETWORK'],
    ['a body that cannot be read', async () => ({ ok: true, status: 200, text: () => Promise.reject(new Error('reset')) }) as unknown as Response, 'NETWORK'],
    ['GraphQL errors with a code', async () => graphqlErrors('WRONG_CREDENTIALS'), 'WRONG_CREDENTIALS'],
    ['GraphQL errors at a failing status', async () => graphqlErrors('LOGIN_BLOCKED', 429), 'LOGIN_BLOCKED'],
    ['GraphQL errors without a known code', async () => graphqlErrors('TEAPOT'), 'UNKNOWN'],
    ['a 429 without a GraphQL body', async () => new Response('slow down', { status: 429 }), 'RATE_LIMITED'],
    ['a 502 without a GraphQL body', async () => new Response('<html></html>', { status: 502 }), 'INTERNAL'],
    ['a 200 that is not JSON', async () => new Response('hello'), 'INTERNAL'],
    ['a 200 without data', async () => Response.json({ data: null }), 'UNKNOWN'],
  ])('turns %s into %s', async (_case, answer, code) => {
    await expect(call(answer)).rejects.toMatchObject({ name: 'ApiError', code });
  });
});
