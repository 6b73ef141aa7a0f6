import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import WebSocket from 'ws';
import { DEMO, ME, SIGN_IN, signInVariables, startHarness, type Harness, type SignInData } from './harness.js';

let h: Harness;
beforeAll(async () => {
  h = await startHarness();
});
afterAll(() => h.close());

function post(headers: Record<string, string>, body: string) {
  return fetch(`${h.url}/graphql`, { method: 'POST', headers: { 'content-type': 'application/json', ...headers }, body });
}

describe('GraphQL over HTTP', () => {
  it('answers in the media type the client accepts', async () => {
    const body = JSON.stringify({ query: '{ ping }' });
    const modern = await post({ accept: 'application/graphql-response+json,application/json;q=0.9' }, body);
    expect(modern.headers.get('content-type')).toBe('application/graphql-response+json; charset=utf-8');
    const legacy = await post({}, body);
    expect(legacy.headers.get('content-type')).toBe('application/json; charset=utf-8');
    expect(await legacy.json()).toEqual({ data: { ping: true } });
  });

  it.each([
    ['a body that is not JSON', 'ping'],
    ['a query that does not parse', JSON.stringify({ query: '{ ping' })],
    ['a field the schema lacks', JSON.stringify({ query: '{ pong }' })],
    ['variables of the wrong type', JSON.stringify({ query: 'query Q($x: Int) { ping }', variables: { x: 'nine' } })],
  ])('refuses %s with 400 and VALIDATION', async (_case, body) => {
    const response = await post({ accept: 'application/graphql-response+json' }, body);
    expect(response.status).toBe(400);
    const json = (await response.json()) as { errors: { extensions: { code: string } }[] };
    expect(json.errors[0].extensions.code).toBe('VALIDATION');
  });

  it('lets the desktop page and the development server call across origins, and no one else', async () => {
    const preflight = (origin: string) =>
      fetch(`${h.url}/graphql`, {
        method: 'OPTIONS',
        headers: { origin, 'access-control-request-method': 'POST', 'access-control-request-headers': 'authorization, content-type' },
      });
    for (const origin of ['corvane://app', 'http://127.0.0.1:5173']) {
      const answer = await preflight(origin);
      expect(answer.status).toBe(204);
      expect(answer.headers.get('access-control-allow-origin')).toBe(origin);
      expect(answer.headers.get('access-control-allow-headers')).toContain('authorization');
    }
    expect((await preflight('https://evil.example')).headers.get('access-control-allow-origin')).toBeNull();
  });
});

describe('graphql-transport-ws', () => {
  function connect(payload: unknown): Promise<{ type: string } | { closed: number }> {
    return new Promise((resolve, reject) => {
      const socket = new WebSocket(`${h.url.replace('http', 'ws')}/graphql`, 'graphql-transport-ws');
      socket.on('open', () => socket.send(JSON.stringify({ type: 'connection_init', payload })));
      socket.on('message', (data) => {
        resolve(JSON.parse(String(data)) as { type: string });
        socket.close();
      });
      socket.on('close', (code) => resolve({ closed: code }));
      socket.on('error', reject);
    });
  }

  it('acknowledges a connection with a valid access token and refuses one without', async () => {
    const signIn = await h.gql<SignInData>(SIGN_IN, signInVariables('owner', DEMO.password));
    const token = signIn.data!.signIn.accessToken;
    expect(await connect({ authorization: `Bearer ${token}` })).toEqual({ type: 'connection_ack' });
    expect(await connect({})).toEqual({ closed: 4401 });
    expect(await connect({ authorization: 'Bearer forged' })).toEqual({ closed: 4401 });
    // The HTTP side still works with the same token.
    expect((await h.gql(ME, {}, token)).errors).toBeUndefined();
  });
});
