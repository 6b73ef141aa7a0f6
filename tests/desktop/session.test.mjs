// A session in the real host window against the local clinic service: signing in through the sign-in screen, the
// refresh token surviving a restart of the host in the kernel keyring, a service that cannot be reached at start-up,
// and signing out for good from the account menu.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { app, restartApp } from './lib/app.mjs';
import { persistentSecrets } from './lib/keyring.mjs';
import { Screen } from './lib/screen.mjs';
import { SHELL_TEXTS } from '../e2e/lib/demoClinic.mjs';
import { ClinicService } from './lib/service.mjs';

const KEY = 'refresh_token';
const PASSWORD = 'Demo#2026';

describe('session in the host window', () => {
  let service;
  let screen;
  let storedToken;

  // The steps build on each other: each starts from the state the one before left, so a step after a failed one
  // is skipped rather than failed again.
  let steps = 0;
  let passed = 0;
  const step = (name, body) => {
    const index = steps++;
    it(name, async (t) => {
      if (passed < index) {
        t.skip('an earlier step failed');
        return;
      }
      await body();
      passed += 1;
    });
  };

  const restart = async () => {
    screen = new Screen(await restartApp());
  };
  const stored = () => screen.host.call('secure_store_get', { key: KEY });

  async function onHomeScreen() {
    await screen.waitFor('text', 'This device');
    await screen.waitFor('text', 'Desktop app');
    assert.equal(await screen.path(), '/');
    assert.equal(await screen.find('field', 'Password'), null, 'the home screen asks for a password');
  }

  before(async () => {
    // Nothing stored from earlier tests: the host starts on the sign-in screen.
    await (await app()).call('secure_store_delete', { key: KEY });
    service = await ClinicService.start();
  });
  after(async () => {
    await service?.dispose();
    // The host started last, unless a restart failed: then there is none to clean up through.
    await screen?.host.invoke('secure_store_delete', { key: KEY }).catch(() => undefined);
  });

  step('signs in as the owner on the sign-in screen and lands on the home screen', async () => {
    await restart();
    await screen.waitFor('field', 'Password');
    assert.equal(await screen.path(), '/sign-in');
    await screen.fill('Clinic login', 'demo');
    await screen.fill('Username or email', 'owner');
    await screen.fill('Password', PASSWORD);
    await screen.press('Sign in');
    await onHomeScreen();

    storedToken = await stored();
    assert.equal(typeof storedToken, 'string', 'no refresh token in the credential store');
    assert.ok(storedToken.length > 0);
    assert.ok((await persistentSecrets()).some((secret) => secret.includes(storedToken)), 'the token is not in the persistent keyring');
  });

  step('a restarted host resumes from the stored refresh token without a password', async () => {
    await restart();
    await onHomeScreen();
    // Resuming spends the stored token: the service rotates it, and the new one replaces it in the store.
    const rotated = await stored();
    assert.equal(typeof rotated, 'string');
    assert.notEqual(rotated, storedToken, 'the stored token was not exchanged');
    storedToken = rotated;
  });

  step('a host started while the service is down shows the unreachable screen, keeps the token, and "Try again" gets in', async () => {
    await service.stop();
    await restart();
    await screen.waitFor('heading', 'Can’t reach Corvane');
    await screen.waitFor('text', 'Check your connection. You are still signed in on this device.');
    assert.equal(await stored(), storedToken, 'the stored token was touched while the service was away');

    await service.resume();
    await screen.press('Try again');
    await onHomeScreen();
    storedToken = await stored();
  });

  step('signing out from the account menu lands on sign-in, removes the keyring entry, and a restart stays on sign-in', async () => {
    await screen.click('labelled', SHELL_TEXTS.en.accountMenu('Layla Haddad'));
    await screen.click('menuitem', SHELL_TEXTS.en.signOut);
    await screen.waitFor('text', 'You signed out.');
    assert.equal(await screen.path(), '/sign-in');
    assert.equal(await stored(), null);
    assert.equal((await persistentSecrets()).some((secret) => secret.includes(storedToken)), false, 'the token is still in the keyring');

    await restart();
    await screen.waitFor('field', 'Password');
    assert.equal(await screen.path(), '/sign-in');
    assert.equal(await screen.find('text', 'This device'), null);
  });
});
