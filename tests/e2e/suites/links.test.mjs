// The e-mailed links as a user meets them: each link read from the outbox and opened in Chromium.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';

const SIGN_IN = `mutation SignIn($input: SignInInput!) { signIn(input: $input) { __typename } }`;
const RESEND = `mutation ResendVerification($companyLogin: String!, $identifier: String!) {
  resendVerification(companyLogin: $companyLogin, identifier: $identifier)
}`;

describe('e-mailed links', () => {
  let service;
  let browser;
  let page;
  let faults;

  async function graphql(query, variables) {
    const response = await fetch(`${service.url}/graphql`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ query, variables }),
    });
    return response.json();
  }

  /** The link of the newest e-mail to that address whose link opens that path. */
  async function linkFromOutbox(to, path) {
    const { messages } = await service.outbox();
    const found = messages.filter((message) => message.to === to && message.link?.includes(path)).at(-1);
    assert.ok(found, `no e-mail to ${to} with a ${path} link in ${JSON.stringify(messages)}`);
    return found.link.replace(/^https?:\/\/[^/]+/, service.url);
  }

  /** Opens an e-mailed link and checks that its token left the address at once. */
  async function openLink(link, path) {
    await page.goto(link);
    await page.waitForURL((url) => url.pathname !== path || !url.search.includes('token='), { timeout: 15_000 });
    assert.ok(!page.url().includes('token='), page.url());
  }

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
    await fetch(`${service.url}/__test/outbox`, { method: 'DELETE' });
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
  });
  afterEach(async () => {
    await page.close();
    assert.deepEqual(faults, []);
  });

  test('forgot password: the reset link sets a new password and sign-in says so', async () => {
    await page.goto(`${service.url}/auth/forgot?companyLogin=demo`);
    assert.equal(await page.getByLabel('Clinic login').inputValue(), 'demo');
    await page.getByLabel('Email address').fill('owner@demo-clinic.test');
    await page.getByRole('button', { name: 'Email me a link' }).click();
    await page
      .getByText('If these details match an account, we’ve emailed it a link to set a new password.')
      .waitFor({ timeout: 15_000 });

    const link = await linkFromOutbox('owner@demo-clinic.test', '/auth/reset');
    await openLink(link, '/auth/reset');
    await page.getByLabel('New password', { exact: true }).fill('Fresh#2027x');
    await page.getByLabel('Repeat the new password').fill('Fresh#2027x');
    await page.getByRole('button', { name: 'Set the new password' }).click();

    await page.getByText('Your password is changed. Sign in with the new password.').waitFor({ timeout: 15_000 });
    const landed = new URL(page.url());
    assert.equal(landed.pathname, '/sign-in');
    assert.equal(landed.search, '?notice=passwordChanged');

    const input = { companyLogin: 'demo', identifier: 'owner', deviceName: 'e2e' };
    const withNew = await graphql(SIGN_IN, { input: { ...input, password: 'Fresh#2027x' } });
    assert.equal(withNew.data?.signIn.__typename, 'SignInSuccess');
    const withOld = await graphql(SIGN_IN, { input: { ...input, password: 'Demo#2026' } });
    assert.equal(withOld.errors?.[0]?.extensions?.code, 'WRONG_CREDENTIALS');

    await openLink(link, '/auth/reset');
    await page.getByLabel('New password', { exact: true }).fill('Second#2027x');
    await page.getByLabel('Repeat the new password').fill('Second#2027x');
    await page.getByRole('button', { name: 'Set the new password' }).click();
    await page.getByText('This reset link has expired or was already used.').waitFor({ timeout: 15_000 });
  });

  test('a verification link verifies once; used again, it says it expired', async () => {
    const resent = await graphql(RESEND, { companyLogin: 'demo', identifier: 'zaid' });
    assert.deepEqual(resent, { data: { resendVerification: true } });
    const link = await linkFromOutbox('zaid@demo-clinic.test', '/auth/verify');

    await openLink(link, '/auth/verify');
    await page.getByText('Your email address is verified. You can sign in now.').waitFor({ timeout: 15_000 });
    const input = { companyLogin: 'demo', identifier: 'zaid', password: 'Demo#2026', deviceName: 'e2e' };
    assert.equal((await graphql(SIGN_IN, { input })).data?.signIn.__typename, 'SignInSuccess');

    await openLink(link, '/auth/verify');
    await page
      .getByText('This verification link has expired or was already used. Ask your clinic administrator to send a new one.')
      .waitFor({ timeout: 15_000 });
    await page.getByRole('button', { name: 'Go to sign-in' }).click();
    await page.waitForURL((url) => url.pathname === '/sign-in');
  });

  test('a sign-in link signs in and opens the app in place of the link', async () => {
    const sent = await fetch(`${service.url}/__test/login-link`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ companyLogin: 'demo', identifier: 'reception' }),
    });
    assert.equal(sent.status, 200, await sent.text());
    const link = await linkFromOutbox('reception@demo-clinic.test', '/auth/link');

    await openLink(link, '/auth/link');
    await page.getByText('This device', { exact: true }).waitFor({ state: 'visible', timeout: 15_000 });
    assert.equal(new URL(page.url()).pathname, '/');

    await page.goto(link);
    await page
      .getByText('This sign-in link has expired or was already used. Ask the clinic owner for a new one.')
      .waitFor({ timeout: 15_000 });
  });
});
