// A session in a real browser: the signed-in home screen behind sign-in, signing out from the account menu, and a
// service that cannot answer, which keeps the user signed in and lets "Try again" in without a password.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { signOutThroughMenu } from '../lib/shell.mjs';
import { submitSignIn } from '../lib/signIn.mjs';

describe('session', () => {
  let service;
  let browser;
  let page;
  let faults;

  before(async () => {
    service = await startService();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });
  beforeEach(async () => {
    await service.reset();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
  });
  afterEach(async () => {
    await page?.close();
  });

  async function signInAsOwner() {
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    assert.equal(new URL(page.url()).searchParams.get('redirect'), '/');
    await submitSignIn(page);
  }

  const tabKeys = () =>
    page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('corvane.tabs.')));

  test('signed in as the owner, the home screen shows; signing out from the account menu lands on sign-in and forgets the saved tabs', async () => {
    await signInAsOwner();
    await page.getByRole('heading', { name: 'This device' }).waitFor({ state: 'visible', timeout: 15_000 });
    assert.equal(new URL(page.url()).pathname, '/');
    assert.equal(await page.evaluate(() => localStorage.getItem('corvane.lastCompanyLogin')), 'demo');

    await page.evaluate(() => {
      localStorage.setItem('corvane.tabs.c1.u1', '{"tabs":[]}');
      localStorage.setItem('corvane.tabs.c1.u1.recentPatients', '[]');
    });
    await signOutThroughMenu(page, 'Layla Haddad');
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    assert.equal(new URL(page.url()).searchParams.get('reason'), 'signedOut');
    await page.getByText('You signed out.').waitFor({ state: 'visible' });
    assert.deepEqual(await tabKeys(), []);
    assert.equal(await page.evaluate(() => localStorage.getItem('corvane.lastCompanyLogin')), 'demo');

    // The session is gone: the signed-in address sends back to sign in.
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await page.waitForLoadState('networkidle');
    assert.deepEqual(faults, []);
  });

  test('an unreachable service shows the unreachable screen, and "Try again" gets in without a password', async () => {
    await service.failNext({ operationName: 'Me', status: 502, body: 'Bad gateway', contentType: 'text/plain' });
    await signInAsOwner();
    await page.getByRole('heading', { name: 'Can’t reach Corvane' }).waitFor({ state: 'visible', timeout: 15_000 });
    await page.getByText('Check your connection. You are still signed in on this device.').waitFor();

    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByRole('heading', { name: 'This device' }).waitFor({ state: 'visible', timeout: 15_000 });
    assert.equal(new URL(page.url()).pathname, '/');
    assert.equal(await page.getByLabel('Password', { exact: true }).count(), 0);
  });
});
