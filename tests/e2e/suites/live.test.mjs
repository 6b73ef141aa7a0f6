// The live-events connection in Chromium against the local clinic service: the service's controls break the page's
// socket in each way it can break, and the page's own sockets and the bell show how it recovers.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { openSignedIn } from '../lib/signedIn.mjs';

const BELL = /^Notifications, /;
const OWNER_ID = 'user-owner';
const INACTIVITY_LIMIT_MS = 45_000;

/** Waits until `check` holds, polling; fails with `what` when it never does. */
async function until(check, what, timeoutMs = 15_000) {
  const deadline = Date.now() + timeoutMs;
  while (!check()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

function unreadOf(label) {
  const match = /(\d+) unread$/.exec(label ?? '');
  return match ? Number(match[1]) : 0;
}

describe('live events connection', () => {
  let service;
  let browser;
  let page;
  let faults;
  /** Every WebSocket the page opened, in order, with what it sent and whether the service acknowledged it. */
  const sockets = [];

  before(async () => {
    service = await startService();
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
    page.on('websocket', (ws) => {
      const entry = { ws, acknowledged: false, subscriptions: [], token: undefined, closed: false };
      ws.on('framesent', ({ payload }) => {
        const message = JSON.parse(String(payload));
        if (message.type === 'connection_init') entry.token = message.payload?.authorization;
        if (message.type === 'subscribe') entry.subscriptions.push(message.payload.query);
      });
      ws.on('framereceived', ({ payload }) => {
        if (JSON.parse(String(payload)).type === 'connection_ack') entry.acknowledged = true;
      });
      ws.on('close', () => { entry.closed = true; });
      sockets.push(entry);
    });
    await openSignedIn(page, service, { identifier: 'owner' });
    await page.getByRole('button', { name: BELL }).waitFor({ timeout: 15_000 });
    await untilLiveOn(0);
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  async function control(path, body = {}) {
    const response = await fetch(`${service.url}/__test/live/${path}`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify(body),
    });
    assert.equal(response.status, 200, await response.text());
  }

  /** The operation names a socket carries, sorted. */
  const operationsOf = (entry) => [...new Set(entry.subscriptions.map((query) => /^subscription (\w+)/.exec(query)?.[1]))].sort();

  /**
   * Waits for a socket after the first `count`, acknowledged and carrying every subscription the page opened on its
   * first socket (the notification centre's among them).
   */
  async function untilLiveOn(count) {
    await until(() => sockets.length > count, 'a new socket');
    const latest = sockets.at(-1);
    const wanted = count === 0 ? ['NotificationEvents'] : operationsOf(sockets[0]);
    await until(
      () => latest.acknowledged && wanted.every((name) => operationsOf(latest).includes(name)),
      `${wanted.join(', ')} on the new socket`,
    );
    return latest;
  }

  /** Emits a notification for the owner and waits for the bell to count it; the page has reported nothing wrong. */
  async function notificationReachesBell() {
    const before = unreadOf(await page.getByRole('button', { name: BELL }).getAttribute('aria-label'));
    await control('notification', { userId: OWNER_ID, category: 'TASKS', titleKey: 'notifications.formSignedOnline',
      params: { formName: 'Consent for whitening' } });
    await page.getByRole('button', { name: `Notifications, ${before + 1} unread` }).waitFor({ timeout: 10_000 });
    assert.deepEqual(faults, []);
  }

  test('a dropped socket is reopened and a later notification reaches the bell without a reload', async () => {
    const navigations = [];
    page.on('framenavigated', (frame) => frame === page.mainFrame() && navigations.push(frame.url()));
    const count = sockets.length;
    await control('drop');
    await untilLiveOn(count);
    await notificationReachesBell();
    assert.deepEqual(navigations, []);
  });

  test('a close with 4401 refreshes the session and opens a socket with the new token', async () => {
    const count = sockets.length;
    const oldToken = sockets.at(-1).token;
    await control('close', { code: 4401 });
    const latest = await untilLiveOn(count);
    assert.match(latest.token, /^Bearer \S+$/);
    assert.notEqual(latest.token, oldToken);
    assert.notEqual(new URL(page.url()).pathname, '/sign-in');
    await notificationReachesBell();
  });

  test('a close with 4403 waits at least five seconds before a new socket', async () => {
    const count = sockets.length;
    await control('close', { code: 4403 });
    await sleep(4_000);
    assert.equal(sockets.length, count, 'a socket was opened within 4 s of a 4403 close');
    await untilLiveOn(count);
    await notificationReachesBell();
  });

  test('a silent socket is given up after the inactivity limit and a new one opened', async () => {
    // From here the page's timers run on a clock the test can move on; until it does, time flows as usual. A new
    // socket is opened under that clock, so its inactivity timer is one the test can move past.
    await page.clock.install();
    let count = sockets.length;
    await control('drop');
    await untilLiveOn(count);
    count = sockets.length;
    const silent = sockets.at(-1);
    await control('silence', { ms: 120_000 });
    // The page's clock passes the limit at once; the page ends the silent socket itself, and the service speaks
    // again before the next one asks to connect.
    await page.clock.fastForward(INACTIVITY_LIMIT_MS);
    await until(() => silent.closed || sockets.length > count, 'the silent socket to end');
    await control('silence', { ms: 0 });
    await untilLiveOn(count);
    await notificationReachesBell();
  });
});
