// One real request that outlives the client's 30-second time-out. The page's clock is moved on past the limit, so
// the client's own timer, at its shipped value, ends the request without the test waiting half a minute for it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser } from '../lib/browser.mjs';
import { openHarness, runQuery } from '../lib/harness.mjs';
import { MESSAGES } from '../lib/messages.mjs';
import { startService } from '../lib/service.mjs';

const REQUEST_TIME_OUT_MS = 30_000;

let service;
let browser;

before(async () => {
  service = await startService();
  browser = await launchBrowser();
  // The page's timers run on a clock the test can move on; until it does, time flows as usual.
  await browser.context.clock.install();
});
after(async () => {
  await browser?.close();
  await service?.stop();
});

test('a request the service holds past the time-out is aborted and reported as NETWORK', async () => {
  const page = await openHarness(browser.context, service.url);
  const isGraphql = (request) => new URL(request.url()).pathname === '/graphql';
  const abandoned = page.waitForEvent('requestfailed', { predicate: isGraphql, timeout: 60_000 });
  const sent = page.waitForEvent('request', { predicate: isGraphql });
  // Held far longer than the journey lasts: only the client's time-out can end it.
  await service.failNext({ delayMs: 120_000 });

  const outcome = runQuery(page, 'query Ping { ping }');
  await sent;
  await page.clock.fastForward(REQUEST_TIME_OUT_MS);

  assert.deepEqual(await outcome, { error: { code: 'NETWORK', message: MESSAGES.NETWORK } });
  // The client gave the request up itself: the browser reports it aborted, not answered.
  assert.match((await abandoned).failure()?.errorText ?? '', /ABORTED/);
});
