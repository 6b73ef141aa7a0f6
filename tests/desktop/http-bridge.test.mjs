// The HTTP bridge against a local server: streamed bodies, cancellation and the allow-list.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { app } from './lib/app.mjs';
import { BridgedRequest, config } from './lib/bridge.mjs';
import { ORIGIN, TestServer } from './lib/test-server.mjs';

// Run in the page: start a command and keep its outcome waiting; later, cancel, collect it and try once more.
const OUTCOME = `
  const outcome = (promise) => promise.then(
    (value) => ({ ok: true, value: value instanceof Uint8Array ? Array.from(value) : value }),
    (error) => ({ ok: false, error }),
  );
`;
const START = `${OUTCOME}
  const [command, rid] = arguments;
  window.__corvanePending = outcome(window.__CORVANE_DESKTOP__.invoke(command, { rid }));
`;
const CANCEL = `${OUTCOME}
  const [cancel, retry, rid, done] = arguments;
  const { invoke } = window.__CORVANE_DESKTOP__;
  Promise.all([window.__corvanePending, outcome(invoke(cancel, { rid }))])
    .then(async ([pending, cancelled]) => ({ pending, cancelled, later: await outcome(invoke(retry, { rid })) }))
    .then(done);
`;

const eventually = (promise, ms) => Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve('still open'), ms))]);

describe('HTTP bridge', () => {
  const server = new TestServer();
  before(() => server.start());
  after(() => server.stop());

  it('streams a body chunk by chunk as the server sends it', async () => {
    const request = await BridgedRequest.open(config(`${ORIGIN}/stream/chunks?n=3`, { headers: [['x-corvane-probe', 'yes']] }));
    const sent = request.send();
    const stream = await server.stream('/stream/chunks');
    const response = await sent;
    assert.equal(response.status, 200);
    assert.equal(response.url, `${ORIGIN}/stream/chunks?n=3`);
    assert.ok(response.headers.some(([name, value]) => name.toLowerCase() === 'x-corvane-test' && value === 'streamed'));
    assert.equal(typeof response.rid, 'number');

    // Each chunk is only written after the page has read the one before: a bridge that waited for the whole body
    // would never see the first one.
    for (const chunk of ['alpha\n', 'bravo\n', 'charlie\n']) {
      stream.write(chunk);
      const reads = await request.readUntil(chunk);
      assert.equal(reads.some((read) => read.ended), false, `the body ended early at ${JSON.stringify(chunk)}`);
    }
    stream.end();
    assert.equal(await request.readToEnd(), '');
    assert.equal(await stream.closed, false);
  });

  it('cancelling a body while it streams rejects the waiting and later reads with "Request cancelled"', async () => {
    const host = await app();
    const request = await BridgedRequest.open(config(`${ORIGIN}/stream/cancelled`));
    const sent = request.send();
    const stream = await server.stream('/stream/cancelled');
    await sent;
    stream.write('first\n');
    await request.readUntil('first\n');

    await host.run(START, ['fetch_read_body', request.response.rid]);
    const result = await host.runAsync(CANCEL, ['fetch_cancel_body', 'fetch_read_body', request.response.rid]);
    assert.deepEqual(result, {
      pending: { ok: false, error: 'Request cancelled' },
      cancelled: { ok: true, value: null },
      later: { ok: false, error: 'Request cancelled' },
    });
    assert.equal(await eventually(stream.closed, 5000), true, 'the host kept the connection open');
  });

  it('cancelling a request while it waits for the answer rejects it with "Request cancelled"', async () => {
    const host = await app();
    const { rid } = await BridgedRequest.open(config(`${ORIGIN}/stall/answer`));
    await host.run(START, ['fetch_send', rid]);
    const stall = await server.stream('/stall/answer');
    const result = await host.runAsync(CANCEL, ['fetch_cancel', 'fetch_send', rid]);
    assert.deepEqual(result.pending, { ok: false, error: 'Request cancelled' });
    assert.deepEqual(result.cancelled, { ok: true, value: null });
    assert.equal(result.later.ok, false, 'a cancelled request could still be sent');
    assert.equal(await eventually(stall.closed, 5000), true, 'the host kept the connection open');
    assert.deepEqual(await host.invoke('fetch_cancel', { rid }), { ok: true, value: null }, 'cancelling again');
  });

  it('follows redirects on the allow-list and reports the final address', async () => {
    const request = await BridgedRequest.open(config(`${ORIGIN}/redirect/inside`));
    const response = await request.send();
    assert.equal(response.status, 200);
    assert.equal(response.url, `${ORIGIN}/landing`);
    assert.equal(await request.readToEnd(), 'landed');
  });

  it('refuses addresses outside the allow-list, also as a redirect hop', async () => {
    const host = await app();
    for (const url of [
      'http://127.0.0.1:4001/graphql',
      'https://127.0.0.1:4000/graphql',
      'http://10.0.0.1:4000/graphql',
      'file:///etc/passwd',
    ]) {
      const outcome = await host.invoke('fetch', { clientConfig: config(url) });
      assert.deepEqual(outcome, { ok: false, error: `url not allowed: ${url}`, errorKind: 'string' }, url);
    }
    // Credentials in front of the allowed host do not make another host allowed.
    const disguised = await host.invoke('fetch', { clientConfig: config('http://127.0.0.1:4000@evil.example/graphql') });
    assert.equal(disguised.ok, false);
    assert.match(disguised.error, /^url not allowed: /);

    const request = await BridgedRequest.open(config(`${ORIGIN}/redirect/outside`));
    const outcome = await host.invoke('fetch_send', { rid: request.rid });
    assert.deepEqual(outcome, { ok: false, error: 'url not allowed: http://127.0.0.1:4001/elsewhere', errorKind: 'string' });
  });

  it('refuses the proxy and danger settings', async () => {
    const host = await app();
    const plain = config(`${ORIGIN}/landing`);
    const accepted = await host.invoke('fetch', { clientConfig: plain });
    assert.equal(typeof accepted.value, 'number', `the plain request was refused: ${JSON.stringify(accepted)}`);
    await host.call('fetch_cancel', { rid: accepted.value });
    for (const [name, setting] of [['proxy', { all: { url: 'http://127.0.0.1:4000' } }], ['danger', { acceptInvalidCerts: true }]]) {
      assert.deepEqual(await host.invoke('fetch', { clientConfig: { ...plain, [name]: setting } }), {
        ok: false,
        error: `command fetch: argument \`clientConfig.${name}\` is not supported`,
        errorKind: 'string',
      });
    }
  });
});
