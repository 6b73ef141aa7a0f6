// The client's real GraphQL transport in Chromium against the real local clinic service.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser } from '../lib/browser.mjs';
import { openHarness, runQuery } from '../lib/harness.mjs';
import { MESSAGES } from '../lib/messages.mjs';
import { startService } from '../lib/service.mjs';

const PING = 'query Ping { ping }';

describe('GraphQL transport', () => {
  let service;
  let browser;
  let page;

  before(async () => {
    service = await startService();
    browser = await launchBrowser();
    page = await openHarness(browser.context, service.url);
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });
  beforeEach(() => service.reset());

  test('in a plain browser the platform is the web one, aimed at the page\'s own origin', async () => {
    assert.deepEqual(await page.evaluate(() => window.corvaneHarness.describePlatform()), {
      kind: 'web',
      apiUrl: `${service.url}/graphql`,
      deviceName: 'Corvane web · Chrome · Linux',
      appVersion: '0.1.1',
      mailRefusal: 'openExternal opens http and https addresses only',
    });
  });

  test('a query reaches the service as a JSON POST with the transport headers and returns its data', async () => {
    const sent = [];
    const record = (request) => {
      if (new URL(request.url()).pathname === '/graphql') sent.push(request);
    };
    page.on('request', record);
    try {
      assert.deepEqual(await runQuery(page, PING), { data: { ping: true } });
    } finally {
      page.off('request', record);
    }

    assert.equal(sent.length, 1);
    const [request] = sent;
    assert.equal(request.method(), 'POST');
    assert.equal(request.url(), `${service.url}/graphql`);
    const headers = await request.allHeaders();
    assert.equal(headers.accept, 'application/graphql-response+json,application/json;q=0.9');
    assert.equal(headers['content-type'], 'application/json');
    assert.equal(headers.authorization, undefined, 'no session, so no bearer token');
    const body = request.postDataJSON();
    assert.equal(body.operationName, 'Ping');
    assert.match(body.query, /\bping\b/);
    assert.deepEqual(body.variables, {});
  });

  const graphqlBody = (code) => JSON.stringify({ errors: [{ message: 'refused', extensions: { code } }] });
  const failures = [
    { when: 'HTTP 429 without a GraphQL body', failNext: { status: 429, body: 'Too Many Requests' }, code: 'RATE_LIMITED' },
    { when: 'HTTP 502 without a GraphQL body', failNext: { status: 502, body: '<html>Bad Gateway</html>' }, code: 'INTERNAL' },
    {
      when: 'HTTP 503 whose body carries a GraphQL error with a server code',
      failNext: { status: 503, body: graphqlBody('SERVICE_UNAVAILABLE'), contentType: 'application/json' },
      code: 'SERVICE_UNAVAILABLE',
    },
    { when: 'a GraphQL error with a known code', failNext: { code: 'FORBIDDEN', reason: 'NOT_IN_GROUP' }, code: 'FORBIDDEN' },
    { when: 'a GraphQL error with an unknown code', failNext: { code: 'TEAPOT', reason: 'BREWING' }, code: 'UNKNOWN' },
    { when: 'a body that is not JSON', failNext: { malformed: true }, code: 'UNKNOWN' },
    {
      when: 'a JSON body with neither data nor errors',
      failNext: { status: 200, body: '{"result":true}', contentType: 'application/json' },
      code: 'UNKNOWN',
    },
  ];

  for (const { when, failNext, code } of failures) {
    test(`${when} reaches the caller as ${code} with its message, and the next call works`, async () => {
      await service.failNext(failNext);
      assert.deepEqual(await runQuery(page, PING), { error: { code, message: MESSAGES[code] } });
      assert.deepEqual(await runQuery(page, PING), { data: { ping: true } });
    });
  }
});
