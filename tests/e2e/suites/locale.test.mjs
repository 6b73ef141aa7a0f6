// Language, direction and theme as a real browser shows them: the start screen's switches, the mirrored layout,
// and the stored preferences applied before anything is painted after a reload.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { submitSignIn } from '../lib/signIn.mjs';

const PAGE_PADDING_PX = 32;

/** The root's attributes at the moment the parser reaches the first style sheet and the first module script. */
function recordEarlyAttributes() {
  const seen = {};
  window.__earlyAttributes = seen;
  const snapshot = () => {
    const root = document.documentElement;
    return { lang: root.lang, dir: root.dir, theme: root.getAttribute('data-theme') };
  };
  new MutationObserver((records, observer) => {
    for (const record of records) {
      for (const node of record.addedNodes) {
        if (!(node instanceof Element)) continue;
        if (node.matches('link[rel=stylesheet]') && !seen.firstStyleSheet) seen.firstStyleSheet = snapshot();
        if (node.matches('script[type=module]') && !seen.firstModule) seen.firstModule = snapshot();
      }
    }
    if (seen.firstStyleSheet && seen.firstModule) observer.disconnect();
  }).observe(document, { childList: true, subtree: true });
}

describe('language and theme', () => {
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
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
  });
  afterEach(async () => {
    await browser?.close();
  });

  /** The start screen is for a signed-in user: sign in as the owner on the way. */
  async function openStartScreen(heading) {
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await submitSignIn(page);
    await page.getByRole('heading', { name: heading }).waitFor({ state: 'visible', timeout: 15_000 });
  }

  // The web page keeps the session in memory only, so a reload opens the sign-in screen with the same switches.
  const ARABIC_SIGN_IN = 'تسجيل الدخول إلى كورفين';

  const rootAttributes = () =>
    page.evaluate(() => {
      const root = document.documentElement;
      return { lang: root.lang, dir: root.dir, theme: root.getAttribute('data-theme') };
    });

  /** Where the device card sits: its inline-start edge is its left edge in English and its right edge in Arabic. */
  const cardEdges = () =>
    page.locator('.device-card').evaluate((card) => {
      const box = card.getBoundingClientRect();
      return { left: box.left, right: box.right, viewport: document.documentElement.clientWidth };
    });

  test('switching to Arabic mirrors the page and lasts across a reload', async () => {
    await openStartScreen('This device');
    assert.deepEqual(await rootAttributes(), { lang: 'en', dir: 'ltr', theme: 'light' });
    const english = await cardEdges();
    assert.equal(english.left, PAGE_PADDING_PX);
    assert.ok(english.right < english.viewport - PAGE_PADDING_PX, 'the card is narrower than the page');

    await page.getByRole('radio', { name: 'العربية' }).check();
    await page.getByRole('heading', { name: 'هذا الجهاز' }).waitFor({ state: 'visible' });
    assert.deepEqual(await rootAttributes(), { lang: 'ar', dir: 'rtl', theme: 'light' });
    const arabic = await cardEdges();
    assert.equal(arabic.right, arabic.viewport - PAGE_PADDING_PX);
    assert.ok(arabic.left > PAGE_PADDING_PX, 'the card starts from the right');

    await page.reload();
    await page.getByRole('heading', { name: ARABIC_SIGN_IN }).waitFor({ state: 'visible', timeout: 15_000 });
    assert.deepEqual(await rootAttributes(), { lang: 'ar', dir: 'rtl', theme: 'light' });
    assert.equal(await page.getByRole('radio', { name: 'العربية' }).isChecked(), true);
    assert.equal(await page.getByRole('radiogroup', { name: 'اللغة' }).isVisible(), true);
    assert.deepEqual(faults, []);
  });

  test('the switches work from the keyboard', async () => {
    await openStartScreen('This device');
    await page.getByRole('radio', { name: 'English' }).focus();
    await page.keyboard.press('ArrowRight');
    await page.getByRole('heading', { name: 'هذا الجهاز' }).waitFor({ state: 'visible' });
    assert.equal((await rootAttributes()).dir, 'rtl');

    await page.getByRole('radio', { name: 'حسب النظام' }).focus();
    // In a right-to-left page the arrow pointing to the start goes back to the previous choice.
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.documentElement.getAttribute('data-theme') === 'dark');
    assert.equal(await page.getByRole('radio', { name: 'داكن' }).isChecked(), true);
  });

  test('a dark theme and Arabic chosen before a reload are on the page before any module runs', async () => {
    await openStartScreen('This device');
    await page.getByRole('radio', { name: 'Dark' }).check();
    await page.getByRole('radio', { name: 'العربية' }).check();
    await page.waitForFunction(() => !document.documentElement.hasAttribute('data-theme-switching'));

    await page.addInitScript(recordEarlyAttributes);
    await page.reload();
    await page.getByRole('heading', { name: ARABIC_SIGN_IN }).waitFor({ state: 'visible', timeout: 15_000 });
    const expected = { lang: 'ar', dir: 'rtl', theme: 'dark' };
    assert.deepEqual(await page.evaluate(() => window.__earlyAttributes), { firstStyleSheet: expected, firstModule: expected });
    assert.deepEqual(await rootAttributes(), expected);
    const background = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    assert.equal(background, 'rgb(18, 18, 18)');
    assert.deepEqual(faults, []);
  });

  test('"Match system" follows the system dark-mode setting while the page is open', async () => {
    await page.emulateMedia({ colorScheme: 'light' });
    await openStartScreen('This device');
    assert.equal(await page.getByRole('radio', { name: 'Match system' }).isChecked(), true);
    assert.equal((await rootAttributes()).theme, 'light');
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.waitForFunction(() => document.documentElement.getAttribute('data-theme') === 'dark');
    await page.getByRole('radio', { name: 'Light' }).check();
    await page.waitForFunction(() => document.documentElement.getAttribute('data-theme') === 'light');
    assert.deepEqual(faults, []);
  });
});
