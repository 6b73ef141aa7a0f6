// The strip of open screens in Chromium: screens opened through the module rail become tabs, closing one shows the
// right neighbour's screen, at most twelve stay open, and the strip works from the keyboard.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { rail, railLabels } from '../lib/shell.mjs';
import { submitSignIn } from '../lib/signIn.mjs';

const isolate = (text) => `\u2068${text}\u2069`;

describe('workspace tabs', () => {
  let service;
  let browser;
  let page;
  let faults;

  before(async () => {
    service = await startService();
  });
  after(async () => {
    await service?.stop();
  });
  beforeEach(async () => {
    await service.reset();
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await submitSignIn(page);
    await page.getByRole('heading', { name: 'This device' }).waitFor({ state: 'visible', timeout: 15_000 });
  });
  afterEach(async () => {
    await browser?.close();
  });

  const strip = () => page.getByRole('tablist', { name: 'Open screens' });
  const tabNames = () => strip().getByRole('tab').allTextContents();
  const selectedTab = () => strip().getByRole('tab', { selected: true }).textContent();

  /** Opens a module through the rail and waits until its tab is the selected one. */
  async function openFromRail(label) {
    await rail(page).getByRole('link', { name: label, exact: true }).click();
    await strip().getByRole('tab', { name: label, exact: true, selected: true }).waitFor({ timeout: 15_000 });
  }

  async function settle(expected) {
    for (let attempt = 0; attempt < 50; attempt += 1) {
      if (JSON.stringify(await tabNames()) === JSON.stringify(expected)) return;
      await page.waitForTimeout(100);
    }
    assert.deepEqual(await tabNames(), expected);
  }

  test('the rail opens tabs, and closing the selected one shows its neighbour while closing another keeps the screen', async () => {
    await openFromRail('Calendar');
    await openFromRail('Patients');
    await openFromRail('Tasks');
    await settle(['Home', 'Calendar', 'Patients', 'Tasks']);

    await page.getByRole('button', { name: `Close ${isolate('Tasks')}`, exact: true }).click();
    await page.waitForURL((url) => url.pathname === '/patients');
    await settle(['Home', 'Calendar', 'Patients']);
    assert.equal(await selectedTab(), 'Patients');

    await page.getByRole('button', { name: `Close ${isolate('Calendar')}`, exact: true }).click();
    await settle(['Home', 'Patients']);
    assert.equal(new URL(page.url()).pathname, '/patients');

    // Choosing a tab shows its screen.
    await strip().getByRole('tab', { name: 'Home', exact: true }).click();
    await page.waitForURL((url) => url.pathname === '/');
    assert.deepEqual(faults, []);
  });

  test('no more than twelve screens stay open: the least recently used ones go', async () => {
    const modules = (await railLabels(page)).filter((label) => label !== 'Home');
    assert.ok(modules.length >= 12, `the owner sees only ${modules.length} modules besides Home`);
    for (const label of modules) await openFromRail(label);
    const opened = ['Home', ...modules];
    await settle(opened.slice(-12));
    assert.equal(await selectedTab(), modules.at(-1));
    assert.deepEqual(faults, []);
  });

  test('the strip works from the keyboard: arrows move, Delete closes the focused tab', async () => {
    await openFromRail('Calendar');
    await openFromRail('Tasks');
    const tabs = strip().getByRole('tab');
    await tabs.nth(2).focus();
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Calendar');
    await page.keyboard.press('Delete');
    await settle(['Home', 'Tasks']);
    assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Tasks');
    assert.equal(new URL(page.url()).pathname, '/tasks');
    assert.deepEqual(faults, []);
  });
});
