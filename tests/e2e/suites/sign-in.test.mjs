// Signing in as the demo users do: the clinic service's own answers, the screen's steps in Chromium.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { DEMO_PASSWORD, submitSignIn } from '../lib/signIn.mjs';
import { BACKUP_CODES, toArabicIndic, totpNow } from '../lib/twoStep.mjs';

const [BACKUP_CODE] = BACKUP_CODES;

describe('sign-in', () => {
  let service;
  let browser;
  let page;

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
  });
  afterEach(async () => {
    await page.evaluate(() => localStorage.clear()).catch(() => undefined);
    await page.close();
  });

  async function enterCredentials(identifier, password = DEMO_PASSWORD) {
    await page.goto(`${service.url}/sign-in`);
    await submitSignIn(page, { identifier, password });
  }

  const homeScreen = () => page.getByText('This device', { exact: true }).waitFor({ state: 'visible', timeout: 15_000 });

  test('the owner signs in and lands on the home screen; the clinic login is offered next time', async () => {
    await enterCredentials('owner');
    await homeScreen();
    assert.equal(new URL(page.url()).pathname, '/');
    assert.equal(await page.evaluate(() => localStorage.getItem('corvane.lastCompanyLogin')), 'demo');
  });

  test('a wrong password is refused, cleared and focused', async () => {
    await enterCredentials('owner', 'not-the-password');
    await page.getByText('The clinic login, username or password is not right.').waitFor({ timeout: 15_000 });
    const password = page.getByLabel('Password', { exact: true });
    assert.equal(await password.inputValue(), '');
    assert.ok(await password.evaluate((element) => element === document.activeElement));
  });

  test('the dentist passes two-step verification with a backup code', async () => {
    await enterCredentials('dentist');
    await page.getByRole('heading', { name: 'Two-step verification' }).waitFor({ timeout: 15_000 });
    await page.getByRole('button', { name: 'Use a backup code' }).click();
    await page.getByLabel('Backup code').fill(` ${BACKUP_CODE} `);
    await page.getByRole('button', { name: 'Verify' }).click();
    await homeScreen();
  });

  test('the dentist types the authenticator code in Arabic-Indic digits and is let in', async () => {
    await enterCredentials('dentist');
    await page.getByRole('heading', { name: 'Two-step verification' }).waitFor({ timeout: 15_000 });
    await page.getByLabel('Code', { exact: true }).fill(toArabicIndic(totpNow()));
    await page.getByRole('button', { name: 'Verify' }).click();
    await homeScreen();
  });

  test('a wrong authenticator code is refused and cleared', async () => {
    const wrong = totpNow() === '000000' ? '111111' : '000000';
    await enterCredentials('dentist');
    await page.getByRole('heading', { name: 'Two-step verification' }).waitFor({ timeout: 15_000 });
    await page.getByLabel('Code', { exact: true }).fill(toArabicIndic(wrong));
    await page.getByRole('button', { name: 'Verify' }).click();
    await page.getByText('That code is not right. Check your authenticator app and try again.').waitFor({ timeout: 15_000 });
    assert.equal(await page.getByLabel('Code', { exact: true }).inputValue(), '');
  });

  test('mariam is taken to the forced reset, sets a new password and signs in with it', async () => {
    await enterCredentials('mariam');
    await page.getByRole('heading', { name: 'Set a new password' }).waitFor({ timeout: 15_000 });
    await page.getByText('You need to set a new password before you can sign in.').waitFor();
    await page.getByLabel('New password', { exact: true }).fill('Fresh#Start9');
    await page.getByLabel('Repeat the new password').fill('Fresh#Start9');
    await page.getByRole('button', { name: 'Set the new password' }).click();
    await page.getByText('Your password is changed. Sign in with the new password.').waitFor({ timeout: 15_000 });

    await page.getByLabel('Password', { exact: true }).fill('Fresh#Start9');
    await page.getByRole('button', { name: 'Sign in', exact: true }).click();
    await homeScreen();
  });
});
