// The built client served by the local clinic service, as a plain web page in Chromium.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { submitSignIn } from '../lib/signIn.mjs';

/** The scripts the page has fetched so far, by file name. */
async function scriptsFetched(page) {
  const addresses = await page.evaluate(() =>
    performance.getEntriesByType('resource').filter((entry) => entry.initiatorType === 'script' || entry.name.endsWith('.js')).map((entry) => entry.name),
  );
  return addresses.map((address) => new URL(address).pathname.split('/').pop());
}

// Code only a signed-in page needs: the GraphQL client and library (and the signed-in operations), the shell, and
// what the modules add around every screen. Chunks are named after these in the build.
const SIGNED_IN_CODE = /^(apollo|graphql|ApplicationShell|workspace)-/;

describe('web flavour', () => {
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
  beforeEach(() => service.reset());

  test('the page opens on sign-in, then the home screen, with no console errors and no policy violations', async () => {
    const page = await browser.context.newPage();
    const faults = await watchForFaults(page);
    const response = await page.goto(`${service.url}/`);
    assert.equal(response.status(), 200);

    // Nobody is signed in on a fresh page: the signed-in home screen sends to sign in first.
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    // The sign-in screen is usable without any of the signed-in area's code.
    await page.waitForFunction(() => performance.getEntriesByName('corvane:sign-in-ready').length > 0, null, { timeout: 15_000 });
    assert.deepEqual((await scriptsFetched(page)).filter((name) => SIGNED_IN_CODE.test(name)), []);
    await submitSignIn(page);

    const card = page.getByText('This device', { exact: true });
    await card.waitFor({ state: 'visible', timeout: 15_000 });
    await page.getByText('Web app', { exact: true }).waitFor({ state: 'visible' });
    // The version is a placeholder value, so it sits in a direction isolate (U+2068 … U+2069).
    await page.getByText(/^Version \u2068?0\.1\.1\u2069?$/).waitFor({ state: 'visible' });
    // ... which came with signing in.
    const signedIn = (await scriptsFetched(page)).filter((name) => SIGNED_IN_CODE.test(name)).map((name) => name.split('-')[0]);
    for (const part of ['apollo', 'graphql', 'ApplicationShell', 'workspace']) assert.ok(signedIn.includes(part), `${part} was loaded`);
    await page.waitForLoadState('networkidle');
    assert.deepEqual(faults, []);
    await page.close();
  });

  test('a deep link answers the entry page, which then starts the client', async () => {
    const entry = await (await fetch(`${service.url}/`)).text();
    const page = await browser.context.newPage();
    const faults = await watchForFaults(page);
    const response = await page.goto(`${service.url}/patients/123`);

    assert.equal(response.status(), 200);
    assert.match(response.headers()['content-type'], /^text\/html/);
    assert.equal(await response.text(), entry);
    await page.locator('#root > *').first().waitFor({ state: 'attached', timeout: 15_000 });
    await page.waitForLoadState('networkidle');
    assert.deepEqual(faults, []);
    await page.close();
  });
});
