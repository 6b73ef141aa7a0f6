// The notification centre in Chromium against the local clinic service: a notification the service emits while the
// centre is open appears in it, and on the bell, without a reload.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { openSignedIn } from '../lib/signedIn.mjs';

// Written out by hand, so that a wrong text in the client shows up here.
const BELL = /^Notifications, /;
const OWNER_ID = 'user-owner';

describe('notification centre', () => {
  let service;
  let browser;
  let page;
  let faults;

  before(async () => {
    service = await startService();
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
    await openSignedIn(page, service, { identifier: 'owner' });
    await page.getByRole('button', { name: BELL }).waitFor({ timeout: 15_000 });
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  /** The service's own test control: a notification for a user, delivered live like any other. */
  async function emitNotification(body) {
    const response = await fetch(`${service.url}/__test/live/notification`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify(body),
    });
    assert.equal(response.status, 200, await response.text());
  }

  function unreadOf(label) {
    const match = /(\d+) unread$/.exec(label ?? '');
    return match ? Number(match[1]) : 0;
  }

  test('a notification emitted while the centre is open appears in it without a reload', async () => {
    const bell = page.getByRole('button', { name: BELL });
    const before = unreadOf(await bell.getAttribute('aria-label'));
    await bell.click();
    const panel = page.getByRole('region', { name: 'Notifications', exact: true });
    await panel.waitFor();
    const navigations = [];
    page.on('framenavigated', (frame) => frame === page.mainFrame() && navigations.push(frame.url()));

    await emitNotification({
      userId: OWNER_ID,
      category: 'TASKS',
      titleKey: 'notifications.formSignedOnline',
      params: { formName: 'Consent for whitening' },
      entityType: 'Task',
      entityId: null,
    });

    // The form's name is isolated inside the sentence.
    const row = panel.getByRole('button', { name: /^\u2068Consent for whitening\u2069 was signed online/ });
    await row.waitFor({ timeout: 15_000 });
    assert.equal(await row.count(), 1);
    await page.getByRole('button', { name: `Notifications, ${before + 1} unread` }).waitFor({ timeout: 5_000 });
    assert.deepEqual(navigations, []);
    assert.deepEqual(faults, []);
  });
});
