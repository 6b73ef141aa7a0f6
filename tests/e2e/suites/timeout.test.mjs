// One real request that outlives the client's 30-second time-out. Kept alone: it costs half a minute.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser } from '../lib/browser.mjs';
import { openHarness, runQuery } from '../lib/harness.mjs';
import { MESSAGES } from '../lib/messages.mjs';
import { startService } from '../lib/service.mjs';

let service;
let browser;

before(async () => {
  service = await startService();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await service?.stop();
});

test('a request the service holds past the time-out is aborted and reported as NETWORK', async () => {
  const page = await openHarness(browser.context, service.url);
  const isGraphql = (request) => new URL(request.url()).pathname === '/graphql';
  const abandoned = page.waitForEvent('requestfailed', { predicate: isGraphql, timeout: 60_000 });
  await service.failNext({ delayMs: 40_000 });

  assert.deepEqual(await runQuery(page, 'query Ping { ping }'), {
    error: { code: 'NETWORK', message: MESSAGES.NETWORK },
  });
  // The client gave the request up itself: the browser reports it aborted, not answered.
  assert.match((await abandoned).failure()?.errorText ?? '', /ABORTED/);
});
