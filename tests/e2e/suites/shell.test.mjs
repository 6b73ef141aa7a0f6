// The signed-in shell in Chromium: what each demo role finds in the module rail and the account menu in either
// language, addresses a user may not open or that do not exist, the chosen branch, the clinic's colours, the skip
// link and the right-to-left layout.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { accountDetail, BRANCH_NAMES, branchKey, DEMO_ROLES, MODULE_LABELS, namesIn, SHELL_TEXTS } from '../lib/demoClinic.mjs';
import {
  accountButton,
  chooseInAccountMenu,
  goWithinApp,
  openAccountMenu,
  rail,
  railLabels,
  signOutThroughMenu,
} from '../lib/shell.mjs';
import { signInAs } from '../lib/signIn.mjs';
import { BACKUP_CODES, totpNow } from '../lib/twoStep.mjs';

const CLINIC_ZONE = 'Asia/Baghdad';
// Far east of the clinic: for most of the day the browser's own calendar day is not the clinic's.
const BROWSER_ZONE = 'Pacific/Kiritimati';
const LANGUAGE_NAMES = { en: 'English', ar: 'Arabic' };
// The dentist's second step: the authenticator app in English, a backup code in Arabic.
const SECOND_FACTOR = { en: () => ({ code: totpNow() }), ar: () => ({ backupCode: BACKUP_CODES[1] }) };

const role = (identifier) => DEMO_ROLES.find((entry) => entry.identifier === identifier);

// What a visited address shows: the top bar's heading (the module owning the address, else the application's name),
// then the screen's own heading and text.
const notFound = (language, owner) => ({
  heading: owner ? MODULE_LABELS[language][owner] : SHELL_TEXTS[language].appName,
  title: SHELL_TEXTS[language].notFound,
  text: null,
});
const noAccess = (language, module) => ({
  heading: MODULE_LABELS[language][module],
  title: SHELL_TEXTS[language].noAccess,
  text: SHELL_TEXTS[language].noAccessBody(MODULE_LABELS[language][module]),
});
const comingSoon = (language, module) => ({
  heading: MODULE_LABELS[language][module],
  title: MODULE_LABELS[language][module],
  text: SHELL_TEXTS[language].comingSoon,
});

const ADDRESSES = [
  {
    identifier: 'owner', language: 'en',
    visits: [
      ['/home', notFound('en')],
      ['/no-such-module', notFound('en')],
      ['/patients/p-1/no-such-screen', notFound('en', 'patients')],
      // The owner may use the chat, whose screens do not exist yet.
      ['/inbox', comingSoon('en', 'inbox')],
      ['/settings/team/users/user-trainee', comingSoon('en', 'settings')],
    ],
  },
  {
    identifier: 'assistant', language: 'ar',
    visits: [
      ['/finance', noAccess('ar', 'finance')],
      ['/finance/invoices/new', noAccess('ar', 'finance')],
      ['/inbox', noAccess('ar', 'inbox')],
      ['/home', notFound('ar')],
    ],
  },
  {
    identifier: 'reception', language: 'en',
    visits: [['/reports', noAccess('en', 'reports')], ['/inbox', noAccess('en', 'inbox')], ['/logs', noAccess('en', 'logs')]],
  },
  {
    identifier: 'trainee', language: 'en',
    visits: [
      ['/tasks', comingSoon('en', 'tasks')],
      // The trainee holds an analytics permission, but the clinic does not show them analytics.
      ['/reports', noAccess('en', 'reports')],
      ['/settings', noAccess('en', 'settings')],
    ],
  },
];

describe('application shell', () => {
  let service;
  let browser;
  let page;
  let faults;

  before(async () => {
    service = await startService();
    browser = await launchBrowser({ timezoneId: BROWSER_ZONE });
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
    await page.evaluate(() => localStorage.clear()).catch(() => undefined);
    await page.close();
  });

  /** Opens the app, signs in on the sign-in screen it sends to, and waits for the shell. */
  async function signIn(identifier, language = 'en') {
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await signInAs(page, { identifier, language, secondFactor: role(identifier).twoStep ? SECOND_FACTOR[language]() : undefined });
    await rail(page, language).waitFor({ state: 'visible', timeout: 15_000 });
  }

  const topHeading = () => page.locator('header h1').textContent();

  /** The names of a menu's items of one role, read without their check marks. */
  const itemNames = (menu, itemRole) =>
    menu.getByRole(itemRole).evaluateAll((items) =>
      items.map((item) => {
        const copy = item.cloneNode(true);
        for (const hidden of copy.querySelectorAll('[aria-hidden="true"]')) hidden.remove();
        return copy.textContent.trim();
      }),
    );

  for (const entry of DEMO_ROLES) {
    for (const language of ['en', 'ar']) {
      test(`${entry.identifier} in ${LANGUAGE_NAMES[language]}: the rail, the account menu and the branch`, async () => {
        const text = SHELL_TEXTS[language];
        await signIn(entry.identifier, language);
        assert.deepEqual(await railLabels(page, language), entry.modules.map((id) => MODULE_LABELS[language][id]));
        assert.equal(await topHeading(), MODULE_LABELS[language].home);

        // An Arabic session names the user, the group and the branch in Arabic.
        const shown = namesIn(entry, language);
        const branch = entry.branches > 0 ? BRANCH_NAMES[language][0] : null;
        const button = accountButton(page, shown.name, language);
        assert.equal(await button.locator('.account-button__detail').textContent(), accountDetail(shown.group, branch));

        if (entry.branches > 1) {
          await page.getByRole('button', { name: text.branch(branch), exact: true }).waitFor();
        } else if (entry.branches === 1) {
          await page.getByText(text.branch(branch), { exact: true }).waitFor();
          assert.equal(await page.getByRole('button', { name: text.branch(branch) }).count(), 0);
        } else {
          await page.getByText(text.noBranch, { exact: true }).waitFor();
          await page.getByText(text.noBranchHint, { exact: true }).waitFor();
          assert.equal(await page.evaluate((key) => localStorage.getItem(key), branchKey(entry.userId)), null);
        }

        const menu = await openAccountMenu(page, shown.name, language);
        assert.deepEqual(await itemNames(menu, 'menuitemradio'), [...text.themes, ...text.languages]);
        assert.deepEqual(await itemNames(menu, 'menuitem'), [text.notificationSettings, text.myPay, text.signOut]);
        const current = SHELL_TEXTS.en.languages[language === 'en' ? 0 : 1];
        assert.equal(await menu.getByRole('menuitemradio', { name: current, exact: true }).getAttribute('aria-checked'), 'true');
        await page.keyboard.press('Escape');
        await menu.waitFor({ state: 'hidden' });

        await page.waitForLoadState('networkidle');
        assert.deepEqual(faults, []);
      });
    }
  }

  for (const { identifier, language, visits } of ADDRESSES) {
    const paths = visits.map(([path]) => path).join(', ');
    test(`${identifier} in ${LANGUAGE_NAMES[language]} opens ${paths}`, async () => {
      await signIn(identifier, language);
      for (const [path, expected] of visits) {
        await goWithinApp(page, path);
        const title = page.locator('main h2').first();
        await page.locator('main h2', { hasText: expected.title }).waitFor({ timeout: 5_000 });
        assert.equal(await title.textContent(), expected.title, path);
        assert.equal(await topHeading(), expected.heading, path);
        if (expected.text) await page.locator('main').getByText(expected.text, { exact: true }).waitFor({ timeout: 5_000 });
      }
      // Every address was reached inside the same session.
      await accountButton(page, namesIn(role(identifier), language).name, language).waitFor();
      assert.deepEqual(faults, []);
    });
  }

  test('the top bar names the module that owns the address and shows today in the clinic’s time zone', async () => {
    await signIn('owner');
    await rail(page).getByRole('link', { name: 'Patients', exact: true }).click();
    await page.waitForURL((url) => url.pathname === '/patients');
    assert.equal(await topHeading(), 'Patients');
    for (const [path, heading] of [['/patients/p-7/edit', 'Patients'], ['/settings/team', 'Settings'], ['/my-pay', 'Corvane']]) {
      await goWithinApp(page, path);
      await page.waitForFunction((expected) => document.querySelector('header h1')?.textContent === expected, heading);
    }
    const today = new Intl.DateTimeFormat('en', { dateStyle: 'full', timeZone: CLINIC_ZONE }).format(new Date());
    assert.equal(await page.locator('header h1 + p').textContent(), today.replace(/[\u00a0\u202f]/g, ' '));

    await chooseInAccountMenu(page, 'Layla Haddad', 'العربية');
    await page.waitForFunction(() => document.querySelector('header h1')?.textContent === 'كورفين');
    // Arabic dates keep Latin digits: the clinic's day of the month and year as they are.
    const parts = Object.fromEntries(
      new Intl.DateTimeFormat('en', { day: 'numeric', year: 'numeric', timeZone: CLINIC_ZONE })
        .formatToParts(new Date())
        .map(({ type, value }) => [type, value]),
    );
    const arabicDate = await page.locator('header h1 + p').textContent();
    assert.match(arabicDate, new RegExp(`(^|\\D)${parts.day}\\D.*${parts.year}`));
    assert.doesNotMatch(arabicDate, /[\u0660-\u0669\u06f0-\u06f9]/);
  });

  test('the owner’s chosen branch is kept for them and survives a reload', async () => {
    const owner = role('owner');
    await signIn('owner');
    await page.getByRole('button', { name: 'Branch: Karrada', exact: true }).click();
    const menu = page.getByRole('menu');
    await menu.getByText('Switch branch', { exact: true }).waitFor();
    assert.equal(await menu.getByRole('menuitemradio', { name: 'Karrada' }).getAttribute('aria-checked'), 'true');
    await menu.getByRole('menuitemradio', { name: 'Al-Mansour', exact: true }).click();

    await page.getByRole('button', { name: 'Branch: Al-Mansour', exact: true }).waitFor();
    const detail = accountButton(page, owner.name).locator('.account-button__detail');
    assert.equal(await detail.textContent(), accountDetail(owner.group, 'Al-Mansour'));
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), branchKey(owner.userId)), 'branch-mansour');

    // A reload ends the web page's session: the choice is still there after signing in again.
    await page.reload();
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await signInAs(page, { identifier: 'owner' });
    await page.getByRole('button', { name: 'Branch: Al-Mansour', exact: true }).waitFor({ timeout: 15_000 });
    assert.equal(await detail.textContent(), accountDetail(owner.group, 'Al-Mansour'));
    assert.deepEqual(faults, []);
  });

  test('a stored branch the user does not work in gives way to their first branch', async () => {
    await page.goto(`${service.url}/sign-in`);
    await page.evaluate((key) => localStorage.setItem(key, 'branch-mansour'), branchKey('user-reception'));
    await signIn('reception');
    await page.getByText('Branch: Karrada', { exact: true }).waitFor();
    assert.equal(await accountButton(page, 'Omar Saleh').locator('.account-button__detail').textContent(), accountDetail('Reception', 'Karrada'));
  });

  test('the clinic’s brand colours are on the page while signed in, follow the theme, and go at sign-out', async () => {
    const brand = () =>
      page.evaluate(() => {
        const style = document.documentElement.style;
        return Object.fromEntries(
          ['--accent', '--accent-hover', '--on-accent', '--accent-tint', '--accent-text'].map((name) => [name, style.getPropertyValue(name)]),
        );
      });
    const none = { '--accent': '', '--accent-hover': '', '--on-accent': '', '--accent-tint': '', '--accent-text': '' };

    await page.goto(`${service.url}/sign-in`);
    await page.emulateMedia({ colorScheme: 'light' });
    await page.getByLabel('Clinic login').waitFor({ timeout: 15_000 });
    assert.deepEqual(await brand(), none);

    await signIn('owner');
    await page.waitForFunction(() => document.documentElement.style.getPropertyValue('--accent') !== '');
    const light = await brand();
    // White text reads well enough on the demo clinic's teal, so the teal itself is the accent.
    assert.equal(light['--accent'], '#0F766E');
    assert.equal(light['--on-accent'], '#FFFFFF');
    for (const value of Object.values(light)) assert.match(value, /^#[0-9A-F]{6}$/);
    const avatar = accountButton(page, 'Layla Haddad').locator('[aria-hidden="true"]').first();
    assert.equal(await avatar.evaluate((element) => getComputedStyle(element).backgroundColor), 'rgb(15, 118, 110)');

    await chooseInAccountMenu(page, 'Layla Haddad', 'Dark');
    await page.waitForFunction((tint) => document.documentElement.style.getPropertyValue('--accent-tint') !== tint, light['--accent-tint']);
    assert.equal((await brand())['--accent'], light['--accent']);

    await signOutThroughMenu(page, 'Layla Haddad');
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    assert.deepEqual(await brand(), none);
    assert.deepEqual(faults, []);
  });

  /** Puts the keyboard's starting point at the top of the document, as on a freshly opened page. */
  const focusDocumentStart = () =>
    page.evaluate(() => {
      document.body.tabIndex = -1;
      document.body.focus();
      document.body.removeAttribute('tabindex');
    });

  /** The rail's and the content area's horizontal extent, and the page's width. */
  const layout = () =>
    page.evaluate(() => {
      const box = (element) => {
        const { left, right } = element.getBoundingClientRect();
        return { left: Math.round(left), right: Math.round(right) };
      };
      return {
        rail: box(document.querySelector('nav')),
        main: box(document.querySelector('main')),
        width: document.documentElement.clientWidth,
      };
    });

  test('the skip link is the first Tab stop and moves the focus to the content; in Arabic the rail is on the right', async () => {
    await signIn('owner');
    for (const language of ['en', 'ar']) {
      await focusDocumentStart();
      await page.keyboard.press('Tab');
      const skip = page.getByRole('link', { name: SHELL_TEXTS[language].skipLink, exact: true });
      assert.equal(await skip.evaluate((element) => element === document.activeElement), true, language);
      const shown = await skip.boundingBox();
      assert.ok(shown && shown.y >= 0 && shown.x >= 0, 'the focused skip link is on screen');
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement?.tagName), 'MAIN');

      const { rail: railBox, main, width } = await layout();
      if (language === 'en') {
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'ltr');
        assert.equal(railBox.left, 0);
        assert.ok(railBox.right <= main.left, 'the rail is left of the content');
        await chooseInAccountMenu(page, 'Layla Haddad', 'العربية');
      } else {
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
        assert.equal(railBox.right, width);
        assert.ok(railBox.left >= main.right, 'the rail is right of the content');
      }
    }
    assert.deepEqual(faults, []);
  });
});
