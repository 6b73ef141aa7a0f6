import { ApolloClient, InMemoryCache } from '@apollo/client';
import { ApolloLink } from '@apollo/client/link';
import { parse } from 'graphql';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Realtime } from '../live/realtime';
import { withTimeout } from '../platform/withTimeout';
import { createFakeSession } from '../testing/fakeSession';
import { ApiError } from './apiError';
import { fieldErrors } from './fieldErrors';
import { createGraphqlClient, createRequestStages } from './graphqlClient';
import { toApiError } from './toApiError';

const API = 'https://api.example.test/graphql';
const PING = parse('query Ping { ping }');
const PATIENT = parse('query Patient($id: ID!) { patient(id: $id) { id name } }');

interface SentRequest {
  headers: Record<string, string>;
  body: { operationName: string; variables: Record<string, unknown>; query: string };
  signal: AbortSignal | undefined;
}

type Answer = (request: SentRequest) => Response | Promise<Response>;

function json(body: unknown, status = 200, type = 'application/graphql-response+json'): Response {
  return new Response(JSON.stringify(body), { status, headers: { 'content-type': type } });
}

const unauthenticated = () => json({ errors: [{ message: 'expired', extensions: { code: 'UNAUTHENTICATED' } }] });

function fakeServer(answer: Answer) {
  const sent: SentRequest[] = [];
  const fetch = vi.fn(async (_url: string, init?: RequestInit) => {
    const request: SentRequest = {
      headers: init?.headers as Record<string, string>,
      body: JSON.parse(init?.body as string) as SentRequest['body'],
      signal: init?.signal ?? undefined,
    };
    sent.push(request);
    return answer(request);
  });
  return { fetch, sent };
}

const realtime: Realtime = { subscribe: () => () => undefined, close: vi.fn(), onReconnected: () => () => undefined };

function setup(answer: Answer, sessionOptions?: Parameters<typeof createFakeSession>[0]) {
  const server = fakeServer(answer);
  const fake = createFakeSession(sessionOptions);
  const client = createGraphqlClient({ apiUrl: API, fetch: server.fetch, session: fake.session, realtime });
  return { ...server, ...fake, client };
}

async function failure(promise: Promise<unknown>): Promise<ApiError> {
  try {
    await promise;
  } catch (error) {
    return toApiError(error);
  }
  throw new Error('expected the request to fail');
}

describe('GraphQL client requests', () => {
  it('posts the operation with the exact headers, the bearer token and only the declared variables', async () => {
    const { client, sent } = setup(() => json({ data: { patient: { __typename: 'Patient', id: 'p1', name: 'Huda' } } }));
    await client.query({
      query: PATIENT,
      variables: { id: 'p1', unused: true },
      context: { headers: { Authorization: 'Bearer forged', 'X-Trace': 't1' } },
    });

    expect(sent).toHaveLength(1);
    expect(sent[0]!.headers).toEqual({
      accept: 'application/graphql-response+json,application/json;q=0.9',
      'content-type': 'application/json',
      authorization: 'Bearer token-1',
      'x-trace': 't1',
    });
    expect(sent[0]!.body).toEqual({
      operationName: 'Patient',
      variables: { id: 'p1' },
      query: expect.stringContaining('patient(id: $id)') as string,
    });
  });

  it.each([
    ['a 429 without a GraphQL body', () => new Response('Too Many Requests', { status: 429 }), 'RATE_LIMITED'],
    ['a 502 without a GraphQL body', () => new Response('<html>Bad gateway</html>', { status: 502, headers: { 'content-type': 'text/html' } }), 'INTERNAL'],
    ['a 503 whose JSON body carries a code', () => json({ errors: [{ message: 'busy', extensions: { code: 'SERVICE_UNAVAILABLE' } }] }, 503, 'application/json'), 'SERVICE_UNAVAILABLE'],
    ['a GraphQL error without a known code', () => json({ errors: [{ message: 'boom', extensions: { code: 'TEAPOT' } }] }), 'UNKNOWN'],
    ['a GraphQL error list whose second entry has the code', () => json({ errors: [{ message: 'a' }, { message: 'b', extensions: { code: 'FORBIDDEN' } }] }), 'FORBIDDEN'],
    ['a GraphQL error at a 400 status', () => json({ errors: [{ message: 'bad', extensions: { code: 'VALIDATION' } }] }, 400), 'VALIDATION'],
    ['a body that is not JSON', () => new Response('hello', { status: 200 }), 'UNKNOWN'],
    ['a JSON body without data or errors', () => json({ hello: 1 }, 200, 'application/json'), 'UNKNOWN'],
    ['a fetch that fails', () => Promise.reject(new TypeError('Failed to fetch')), 'NETWORK'],
    ['a fetch that fails with anything else', () => Promise.reject(new Error('url not allowed')), 'NETWORK'],
  ])('classifies %s as %s', async (_case, answer, code) => {
    const { client } = setup(answer);
    expect((await failure(client.query({ query: PING }))).code).toBe(code);
  });

  it('keeps the extensions of a VALIDATION error for the form to read its fields', async () => {
    const { client } = setup(() =>
      json({ errors: [{ message: 'bad', extensions: { code: 'VALIDATION', fields: ['phone1', 'items[2].qty', 'items[0].price'] } }] }),
    );
    const error = await failure(client.mutate({ mutation: parse('mutation Save { save }') }));
    expect(fieldErrors(error)).toEqual(['phone1', 'items']);
  });

  describe('time-out', () => {
    afterEach(() => vi.useRealTimers());

    it('reports a request that takes longer than 30 seconds as NETWORK', async () => {
      vi.useFakeTimers();
      const hanging = (_url: string, init?: RequestInit) =>
        new Promise<Response>((_resolve, reject) => {
          init?.signal?.addEventListener('abort', () => reject(init.signal!.reason as Error));
        });
      const fake = createFakeSession();
      const client = createGraphqlClient({ apiUrl: API, fetch: withTimeout(hanging), session: fake.session, realtime });
      const outcome = failure(client.query({ query: PING }));
      await vi.advanceTimersByTimeAsync(30_000);
      expect((await outcome).code).toBe('NETWORK');
    });
  });

  it("does not report the request's own cancellation", async () => {
    const { session } = createFakeSession();
    const server = fakeServer(
      ({ signal }) =>
        new Promise<Response>((_resolve, reject) => {
          signal?.addEventListener('abort', () => reject(new DOMException('Request cancelled', 'AbortError')));
        }),
    );
    const link = createRequestStages({ apiUrl: API, fetch: server.fetch, session });
    const client = new ApolloClient({ link: ApolloLink.empty(), cache: new InMemoryCache() });
    const observer = { next: vi.fn(), error: vi.fn(), complete: vi.fn() };
    const subscription = ApolloLink.execute(link, { query: PING }, { client }).subscribe(observer);
    await vi.waitFor(() => expect(server.sent).toHaveLength(1));
    subscription.unsubscribe();
    await new Promise((resolve) => setTimeout(resolve, 0));

    expect(server.sent[0]!.signal?.aborted).toBe(true);
    expect(observer.error).not.toHaveBeenCalled();
    expect(observer.next).not.toHaveBeenCalled();
  });
});

describe('session handling of failed requests', () => {
  it('refreshes once for every request waiting on UNAUTHENTICATED and replays each with the new token', async () => {
    const { client, sent, session, counters } = setup(({ headers, body }) =>
      headers['authorization'] === 'Bearer token-2'
        ? json({ data: { patient: { __typename: 'Patient', id: body.variables['id'], name: 'Replayed' } } })
        : unauthenticated(),
    );
    const [first, second] = await Promise.all([
      client.query({ query: PATIENT, variables: { id: 'p1' } }),
      client.query({ query: PATIENT, variables: { id: 'p2' } }),
    ]);

    expect(first.data).toEqual({ patient: { __typename: 'Patient', id: 'p1', name: 'Replayed' } });
    expect(second.data).toEqual({ patient: { __typename: 'Patient', id: 'p2', name: 'Replayed' } });
    expect(counters.refreshesRun).toBe(1);
    expect(sent.map((request) => request.headers['authorization'])).toEqual([
      'Bearer token-1',
      'Bearer token-1',
      'Bearer token-2',
      'Bearer token-2',
    ]);
    expect(session.endSession).not.toHaveBeenCalled();
  });

  it('hands the replay’s failure to the caller as it is: no second refresh, no end', async () => {
    const { client, sent, session } = setup(() => unauthenticated(), { refreshedTokens: ['token-2', 'token-3'] });
    expect((await failure(client.query({ query: PING }))).code).toBe('UNAUTHENTICATED');
    expect(sent).toHaveLength(2);
    expect(session.refresh).toHaveBeenCalledTimes(1);
    expect(session.endSession).not.toHaveBeenCalled();
  });

  it('passes the original error on when the refresh yields no token', async () => {
    const { client, sent, session } = setup(() => unauthenticated(), { refreshedTokens: [null] });
    expect((await failure(client.query({ query: PING }))).code).toBe('UNAUTHENTICATED');
    expect(sent).toHaveLength(1);
    expect(session.refresh).toHaveBeenCalledTimes(1);
  });

  it.each(['UNAUTHENTICATED', 'USER_DISABLED'])(
    'lets a %s answer to a request of an older session pass untouched',
    async (code) => {
      let fake: ReturnType<typeof createFakeSession> | undefined;
      const server = fakeServer(() => {
        fake!.replaceSession();
        return json({ errors: [{ message: 'stale', extensions: { code } }] });
      });
      fake = createFakeSession();
      const client = createGraphqlClient({ apiUrl: API, fetch: server.fetch, session: fake.session, realtime });
      expect((await failure(client.query({ query: PING }))).code).toBe(code);
      expect(fake.session.refresh).not.toHaveBeenCalled();
      expect(fake.session.endSession).not.toHaveBeenCalled();
      expect(server.sent).toHaveLength(1);
    },
  );

  it.each(['USER_DISABLED', 'MUST_RESET_PASSWORD'] as const)('ends the session on %s with that code', async (code) => {
    const { client, session } = setup(() => json({ errors: [{ message: 'no', extensions: { code } }] }));
    expect((await failure(client.query({ query: PING }))).code).toBe(code);
    expect(session.endSession).toHaveBeenCalledWith(code);
    expect(session.refresh).not.toHaveBeenCalled();
  });

  it('leaves the session alone for other codes', async () => {
    const { client, session } = setup(() => json({ errors: [{ message: 'no', extensions: { code: 'FORBIDDEN' } }] }));
    expect((await failure(client.query({ query: PING }))).code).toBe('FORBIDDEN');
    expect(session.endSession).not.toHaveBeenCalled();
    expect(session.refresh).not.toHaveBeenCalled();
  });

  it('closes the live-events connection when the store is cleared', async () => {
    const { client } = setup(() => json({ data: { ping: true } }));
    await client.clearStore();
    expect(realtime.close).toHaveBeenCalled();
  });
});
