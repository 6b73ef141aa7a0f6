import os from 'node:os';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { isLoopback } from '../src/http/loopback.js';
import { codeOf, startHarness, type Harness } from './harness.js';

const PING = `query Ping { ping }`;

async function post(url: string, operationName: string) {
  return fetch(`${url}/graphql`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ query: `query ${operationName} { ping }`, operationName }),
  });
}

describe('test controls', () => {
  let h: Harness;
  beforeAll(async () => {
    h = await startHarness();
  });
  afterAll(() => h.close());

  it('fails the next request with a GraphQL error carrying code, reason and fields, once', async () => {
    await h.control('POST', 'fail-next', { code: 'VALIDATION', reason: 'TOO_EARLY', fields: ['input.date'] });
    const failed = await h.gql(PING);
    expect(failed.errors?.[0].extensions).toEqual({ code: 'VALIDATION', reason: 'TOO_EARLY', fields: ['input.date'] });
    expect(failed.data).toBeNull();
    expect((await h.gql(PING)).data).toEqual({ ping: true });
  });

  it('answers a planned HTTP status with its body and content type', async () => {
    await h.control('POST', 'fail-next', { status: 429, body: 'slow down' });
    const limited = await post(h.url, 'Ping');
    expect([limited.status, await limited.text()]).toEqual([429, 'slow down']);

    await h.control('POST', 'fail-next', { status: 502, body: '<h1>Bad gateway</h1>', contentType: 'text/html' });
    const gateway = await post(h.url, 'Ping');
    expect([gateway.status, gateway.headers.get('content-type'), await gateway.text()]).toEqual([502, 'text/html', '<h1>Bad gateway</h1>']);
  });

  it('answers a body that is not JSON', async () => {
    await h.control('POST', 'fail-next', { malformed: true });
    const response = await post(h.url, 'Ping');
    expect(response.status).toBe(200);
    await expect(response.json()).rejects.toThrow();
  });

  it('holds a delayed answer back while later requests are answered', async () => {
    await h.control('POST', 'fail-next', { delayMs: 400 });
    const order: string[] = [];
    const delayed = post(h.url, 'Slow').then(() => order.push('delayed'));
    await new Promise((resolve) => setTimeout(resolve, 50));
    await post(h.url, 'Quick').then(() => order.push('quick'));
    await delayed;
    expect(order).toEqual(['quick', 'delayed']);
  });

  it('keeps a failure meant for one operation until that operation comes', async () => {
    await h.control('POST', 'fail-next', { code: 'FORBIDDEN', operationName: 'Me' });
    expect((await post(h.url, 'Ping')).status).toBe(200);
    expect(codeOf(await h.gql(PING))).toBeUndefined();
    expect(codeOf(await h.gql('query Me { me { companyId } }'))).toBe('FORBIDDEN');
    expect(codeOf(await h.gql('query Me { me { companyId } }'))).toBe('UNAUTHENTICATED');
  });

  it.each([
    [{}, 'give one of'],
    [{ code: 'VALIDATION', status: 500 }, 'give one of'],
    [{ status: 99 }, 'status must be'],
    [{ malformed: 'yes' }, 'malformed must be true'],
    [{ delayMs: -1 }, 'delayMs must be'],
    [{ code: 'NOT_FOUND', fields: 'name' }, 'fields must be'],
    [{ status: 500, contentType: 'text/plain\r\nSet-Cookie: a=b' }, 'contentType must be one line'],
  ])('refuses the failure %j', async (body, problem) => {
    const answer = await h.control('POST', 'fail-next', body);
    expect(answer.status).toBe(400);
    expect(answer.text).toContain(problem);
  });

  it('pins the clock and returns to the real one', async () => {
    const pinned = await h.control('POST', 'clock', { now: '2030-05-01T10:00:00Z' });
    expect(pinned.json).toEqual({ now: '2030-05-01T10:00:00.000Z', pinned: true });
    expect(h.server.services.clock.nowIso()).toBe('2030-05-01T10:00:00.000Z');
    expect((await h.control('POST', 'clock', { now: 'tomorrow' })).status).toBe(400);
    await h.control('POST', 'clock', { now: null });
    expect(Math.abs(h.server.services.clock.now() - Date.now())).toBeLessThan(60_000);
  });

  it('reads and empties the outbox, and reset brings back the seed', async () => {
    const db = h.server.services.db;
    db.prepare("UPDATE users SET disabled = 1 WHERE username = 'owner'").run();
    h.server.services.outbox.email('someone@example.test', 'Subject', 'Body');
    expect((await h.control('GET', 'outbox')).json).toMatchObject({ messages: [{ kind: 'email', to: 'someone@example.test' }] });
    await h.control('DELETE', 'outbox');
    expect((await h.control('GET', 'outbox')).json).toEqual({ messages: [] });
    await h.control('POST', 'reset');
    expect(db.prepare("SELECT disabled FROM users WHERE username = 'owner'").get()).toEqual({ disabled: 0 });
  });
});

describe('who reaches the test controls', () => {
  it('are not there without the flag', async () => {
    const h = await startHarness({ testControls: false });
    try {
      for (const [method, name] of [['POST', 'reset'], ['POST', 'clock'], ['POST', 'fail-next'], ['GET', 'outbox'], ['DELETE', 'outbox']]) {
        expect((await h.control(method, name, method === 'POST' ? { malformed: true } : undefined)).status).toBe(404);
      }
      expect((await h.gql(PING)).data).toEqual({ ping: true });
    } finally {
      await h.close();
    }
  });

  it.each([
    ['127.0.0.1', true],
    ['127.45.0.9', true],
    ['::1', true],
    ['::ffff:127.0.0.1', true],
    ['10.0.0.5', false],
    ['::ffff:192.168.1.4', false],
    ['fe80::1', false],
    ['128.0.0.1', false],
    [undefined, false],
  ])('treats peer %s as loopback: %s', (address, expected) => {
    expect(isLoopback(address)).toBe(expected);
  });

  const external = Object.values(os.networkInterfaces())
    .flat()
    .find((entry) => entry && entry.family === 'IPv4' && !entry.internal)?.address;

  it.skipIf(!external)('are not answered to a peer on another address, even with the flag', async () => {
    const h = await startHarness({ host: '0.0.0.0' });
    try {
      const port = new URL(h.url).port;
      const response = await fetch(`http://${external}:${port}/__test/outbox`);
      expect(response.status).toBe(404);
      expect((await fetch(`http://127.0.0.1:${port}/__test/outbox`)).status).toBe(200);
    } finally {
      await h.close();
    }
  });
});
