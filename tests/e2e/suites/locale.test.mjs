// Language, direction and theme as a real browser shows them: the account menu's choices, the mirrored layout,
// and the stored preferences applied before anything is painted after a reload.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { chooseInAccountMenu, openAccountMenu } from '../lib/shell.mjs';
import { submitSignIn } from '../lib/signIn.mjs';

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

  const OWNER = 'Layla Haddad';
  // An Arabic session names the owner in Arabic.
  const OWNER_AR = 'ليلى حداد';

  /** The home screen is for a signed-in user: sign in as the owner on the way. */
  async function openHomeScreen() {
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await submitSignIn(page);
    await page.getByRole('heading', { name: 'This device' }).waitFor({ state: 'visible', timeout: 15_000 });
  }

  // The web page keeps the session in memory only, so a reload opens the sign-in screen with the same switches.
  const ARABIC_SIGN_IN = 'تسجيل الدخول إلى كورفين';

  const rootAttributes = () =>
    page.evaluate(() => {
      const root = document.documentElement;
      return { lang: root.lang, dir: root.dir, theme: root.getAttribute('data-theme') };
    });

  /**
   * How far the screen's first card sits from the inline-start edge of the content area (left in English, right in
   * Arabic), and from its other edge. Measured inside the area's scroll bar, which changes sides too.
   */
  const cardPlacement = () =>
    page.locator('main section').first().evaluate((card) => {
      const area = card.closest('main');
      const box = card.getBoundingClientRect();
      const left = area.getBoundingClientRect().left + area.clientLeft;
      const right = left + area.clientWidth;
      const rtl = document.documentElement.dir === 'rtl';
      return {
        fromStart: Math.round(rtl ? right - box.right : box.left - left),
        fromEnd: Math.round(rtl ? box.left - left : right - box.right),
      };
    });

  const menuItemChecked = (name) =>
    page.getByRole('menuitemradio', { name, exact: true }).getAttribute('aria-checked');

  test('switching to Arabic in the account menu mirrors the page and lasts across a reload', async () => {
    await openHomeScreen();
    assert.deepEqual(await rootAttributes(), { lang: 'en', dir: 'ltr', theme: 'light' });
    const english = await cardPlacement();
    assert.ok(english.fromEnd > english.fromStart, 'the card leaves room at the end of its row');

    await chooseInAccountMenu(page, OWNER, 'العربية');
    await page.getByRole('heading', { name: 'هذا الجهاز' }).waitFor({ state: 'visible' });
    assert.deepEqual(await rootAttributes(), { lang: 'ar', dir: 'rtl', theme: 'light' });
    const arabic = await cardPlacement();
    assert.equal(arabic.fromStart, english.fromStart);
    assert.ok(arabic.fromEnd > arabic.fromStart, 'the card starts from the right');

    await page.reload();
    await page.getByRole('heading', { name: ARABIC_SIGN_IN }).waitFor({ state: 'visible', timeout: 15_000 });
    assert.deepEqual(await rootAttributes(), { lang: 'ar', dir: 'rtl', theme: 'light' });
    assert.equal(await page.getByRole('radio', { name: 'العربية' }).isChecked(), true);
    assert.equal(await page.getByRole('radiogroup', { name: 'اللغة' }).isVisible(), true);
    assert.deepEqual(faults, []);
  });

  test('the sign-in screen’s switches work from the keyboard', async () => {
    await page.goto(`${service.url}/sign-in`);
    await page.getByRole('radio', { name: 'English' }).focus({ timeout: 15_000 });
    await page.keyboard.press('ArrowRight');
    await page.getByRole('heading', { name: ARABIC_SIGN_IN }).waitFor({ state: 'visible' });
    assert.equal((await rootAttributes()).dir, 'rtl');

    await page.getByRole('radio', { name: 'حسب النظام' }).focus();
    // In a right-to-left page the arrow pointing to the start goes back to the previous choice.
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.documentElement.getAttribute('data-theme') === 'dark');
    assert.equal(await page.getByRole('radio', { name: 'داكن' }).isChecked(), true);
  });

  test('the account menu’s choices work from the keyboard', async () => {
    await openHomeScreen();
    const focusedItem = () => page.evaluate(() => document.activeElement?.textContent?.trim());
    /** Opens the menu from its button and walks down to the choice, then takes it. */
    async function chooseByKeyboard(menuName, choice) {
      await page.getByRole('button', { name: menuName, exact: true }).focus();
      await page.keyboard.press('Enter');
      await page.getByRole('menu').waitFor({ state: 'visible' });
      for (let step = 0; step < 10 && (await focusedItem()) !== choice; step += 1) await page.keyboard.press('ArrowDown');
      assert.equal(await focusedItem(), choice);
      await page.keyboard.press('Enter');
      await page.getByRole('menu').waitFor({ state: 'hidden' });
    }

    await chooseByKeyboard(`\u2068${OWNER}\u2069, account menu`, 'العربية');
    await page.getByRole('heading', { name: 'هذا الجهاز' }).waitFor({ state: 'visible' });
    assert.equal((await rootAttributes()).dir, 'rtl');
    // Closing the menu gives the focus back to its button.
    assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), `\u2068${OWNER_AR}\u2069، قائمة الحساب`);

    await chooseByKeyboard(`\u2068${OWNER_AR}\u2069، قائمة الحساب`, 'داكن');
    await page.waitForFunction(() => document.documentElement.getAttribute('data-theme') === 'dark');
    await openAccountMenu(page, OWNER_AR, 'ar');
    assert.equal(await menuItemChecked('داكن'), 'true');
    assert.equal(await menuItemChecked('فاتح'), 'false');
  });

  test('a dark theme and Arabic chosen before a reload are on the page before any module runs', async () => {
    await openHomeScreen();
    await chooseInAccountMenu(page, OWNER, 'Dark');
    await chooseInAccountMenu(page, OWNER, 'العربية');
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
    await openHomeScreen();
    await openAccountMenu(page, OWNER);
    assert.equal(await menuItemChecked('Match system'), 'true');
    await page.keyboard.press('Escape');
    assert.equal((await rootAttributes()).theme, 'light');
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.waitForFunction(() => document.documentElement.getAttribute('data-theme') === 'dark');
    await chooseInAccountMenu(page, OWNER, 'Light');
    await page.waitForFunction(() => document.documentElement.getAttribute('data-theme') === 'light');
    assert.deepEqual(faults, []);
  });
});
