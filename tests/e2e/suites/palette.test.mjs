// The command palette in Chromium against the local clinic service: a patient found by an Arabic name in an Arabic
// session, a module reached by its English name from that session, and a branch switched from the palette.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { BRANCH_NAMES } from '../lib/demoClinic.mjs';
import { startService } from '../lib/service.mjs';
import { signInAs } from '../lib/signIn.mjs';

// Written out by hand, so that a wrong text in the client shows up here.
const TEXTS = {
  trigger: 'ابحث أو انتقل إلى…',
  palette: 'لوحة الأوامر',
  patients: 'المرضى',
  switchBranch: 'تبديل الفرع',
  branch: (name) => `الفرع: ${name}`,
};

describe('command palette', () => {
  let service;
  let browser;
  let page;
  let faults;

  before(async () => {
    service = await startService();
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await signInAs(page, { identifier: 'owner', language: 'ar' });
    await page.getByRole('button', { name: TEXTS.trigger }).waitFor({ timeout: 15_000 });
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  /** Opens the palette with the keyboard, as most people will. */
  async function openPalette() {
    await page.keyboard.press('Control+k');
    const palette = page.getByRole('dialog', { name: TEXTS.palette });
    await palette.waitFor({ state: 'visible' });
    return palette;
  }

  test('finds a patient by an Arabic name spelt another way and opens the record', async () => {
    const palette = await openPalette();
    // The record says فاطمة; people often type the final letter as ه.
    await page.keyboard.type('فاطمه العبيدي');
    const results = palette.getByRole('group', { name: TEXTS.patients });
    const fatima = results.getByRole('option').filter({ hasText: 'فاطمة العبيدي' });
    await fatima.waitFor({ timeout: 15_000 });
    assert.match(await fatima.innerText(), /Fatima Al-Obaidi/);
    assert.equal(await fatima.getAttribute('aria-selected'), 'true');
    await page.keyboard.press('Enter');
    await page.waitForURL((url) => url.pathname === '/patients/patient-002');
    await palette.waitFor({ state: 'detached' });
  });

  test('reaches a module by its English name from an Arabic session', async () => {
    const palette = await openPalette();
    await page.keyboard.type('calendar');
    await palette.getByRole('option', { name: 'التقويم', exact: true }).click();
    await page.waitForURL((url) => url.pathname === '/calendar');
    // The focus goes back to where it was before the palette opened: the search trigger here.
    const trigger = page.getByRole('button', { name: TEXTS.trigger });
    assert.equal(await trigger.evaluate((element) => element === document.activeElement), true);
  });

  test('switches the branch by its English name from an Arabic session, and shows it checked next time', async () => {
    const [karrada, mansour] = BRANCH_NAMES.ar;
    let palette = await openPalette();
    await page.keyboard.type('mansour');
    await palette.getByRole('option', { name: mansour }).click();
    await page.getByRole('button', { name: TEXTS.branch(mansour) }).waitFor();

    palette = await openPalette();
    const branches = palette.getByRole('group', { name: TEXTS.switchBranch });
    assert.equal(await branches.getByRole('option', { name: mansour }).getAttribute('aria-checked'), 'true');
    assert.equal(await branches.getByRole('option', { name: karrada }).getAttribute('aria-checked'), 'false');
    await page.keyboard.press('Escape');
    await palette.waitFor({ state: 'detached' });
    assert.deepEqual(faults, []);
  });
});
