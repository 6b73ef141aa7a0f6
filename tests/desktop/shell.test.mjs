// The shell in the host window against the local clinic service: each demo role signs in (English and Arabic by
// turns), finds exactly its modules in the rail and itself in the account menu, and signs out from that menu; the
// owner's chosen branch is still chosen when a restarted host resumes the session from the keyring.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import {
  accountDetail,
  BRANCH_NAMES,
  branchKey,
  DEMO_PASSWORD,
  DEMO_ROLES,
  MODULE_LABELS,
  namesIn,
  SHELL_TEXTS,
  SIGN_IN_TEXTS,
} from '../e2e/lib/demoClinic.mjs';
import { totpNow } from '../e2e/lib/twoStep.mjs';
import { app, restartApp } from './lib/app.mjs';
import { Screen } from './lib/screen.mjs';
import { ClinicService } from './lib/service.mjs';

const KEY = 'refresh_token';

// Run in the page: the rail's link names top to bottom, and the open menu's items as they read.
const RAIL = `return Array.from(document.querySelectorAll('nav[aria-label="' + arguments[0] + '"] a'), (link) => link.getAttribute('aria-label'))`;
const MENU_ITEMS = `
  return Array.from(document.querySelectorAll('[role="menu"] [role^="menuitem"]'), (item) => {
    const copy = item.cloneNode(true);
    for (const hidden of copy.querySelectorAll('[aria-hidden="true"]')) hidden.remove();
    return copy.textContent.trim();
  });
`;

describe('the shell in the host window', () => {
  let service;
  let screen;

  const startFresh = async () => {
    await (await app()).call('secure_store_delete', { key: KEY });
    screen = new Screen(await restartApp());
    await screen.waitFor('field', 'Password');
  };

  before(async () => {
    service = await ClinicService.start();
    // Nothing kept from earlier tests: no preferences, no chosen branch, and no session (a host already on the
    // sign-in screen with nothing stored needs no restart).
    const host = await app();
    await host.run('localStorage.clear()');
    screen = new Screen(host);
    if ((await screen.path()) !== '/sign-in' || (await host.call('secure_store_get', { key: KEY })) !== null) await startFresh();
  });
  after(async () => {
    await screen?.host.invoke('secure_store_delete', { key: KEY }).catch(() => undefined);
    await service?.dispose();
  });

  /** Signs in on the sign-in screen in that language; a test that failed before signing out leaves a restart. */
  async function signIn(role, language) {
    if ((await screen.path()) !== '/sign-in') await startFresh();
    const text = SIGN_IN_TEXTS[language];
    await screen.click('text', text.language);
    await screen.fill(text.companyLogin, 'demo');
    await screen.fill(text.identifier, role.identifier);
    await screen.fill(text.password, DEMO_PASSWORD);
    await screen.press(text.submit);
    if (role.twoStep) {
      await screen.waitFor('heading', text.twoStep);
      await screen.fill(text.appCode, totpNow());
      await screen.press(text.verify);
    }
    await screen.waitFor('labelled', SHELL_TEXTS[language].accountMenu(namesIn(role, language).name));
  }

  async function signOut(role, language) {
    await screen.click('labelled', SHELL_TEXTS[language].accountMenu(namesIn(role, language).name));
    await screen.click('menuitem', SHELL_TEXTS[language].signOut);
    await screen.waitFor('field', SIGN_IN_TEXTS[language].password);
    assert.equal(await screen.path(), '/sign-in');
  }

  DEMO_ROLES.forEach((role, index) => {
    const language = index % 2 === 0 ? 'en' : 'ar';
    it(`${role.identifier} (${language}): the rail, the account menu, and signing out`, async () => {
      const text = SHELL_TEXTS[language];
      await signIn(role, language);
      assert.equal(await screen.path(), '/');
      assert.deepEqual(await screen.host.run(RAIL, [text.rail]), role.modules.map((id) => MODULE_LABELS[language][id]));
      // An Arabic session names the user, the group and the branch in Arabic.
      const shown = namesIn(role, language);
      const branch = role.branches > 0 ? BRANCH_NAMES[language][0] : null;
      assert.equal(await screen.textOf('.account-button__detail'), accountDetail(shown.group, branch));
      if (branch === null) await screen.waitFor('text', text.noBranch);
      else await screen.waitFor(role.branches === 1 ? 'text' : 'labelled', text.branch(branch));

      await screen.click('labelled', text.accountMenu(shown.name));
      await screen.waitFor('menuitem', text.signOut);
      assert.deepEqual(await screen.host.run(MENU_ITEMS), [...text.themes, ...text.languages, text.notificationSettings, text.myPay, text.signOut]);
      await screen.click('menuitem', text.signOut);
      await screen.waitFor('field', SIGN_IN_TEXTS[language].password);
      assert.equal(await screen.path(), '/sign-in');
    });
  });

  it('the owner’s chosen branch is still chosen when a restarted host resumes the session', async () => {
    const owner = DEMO_ROLES.find((role) => role.identifier === 'owner');
    await signIn(owner, 'en');
    await screen.click('labelled', SHELL_TEXTS.en.branch('Karrada'));
    await screen.waitFor('text', SHELL_TEXTS.en.switchBranch);
    await screen.click('menuitem', 'Al-Mansour');
    await screen.waitFor('labelled', SHELL_TEXTS.en.branch('Al-Mansour'));
    assert.equal(await screen.host.run('return localStorage.getItem(arguments[0])', [branchKey(owner.userId)]), 'branch-mansour');

    screen = new Screen(await restartApp());
    await screen.waitFor('labelled', SHELL_TEXTS.en.branch('Al-Mansour'));
    assert.equal(await screen.path(), '/');
    assert.equal(await screen.find('field', 'Password'), null, 'the restarted host asked for a password');
    assert.equal(await screen.textOf('.account-button__detail'), accountDetail(owner.group, 'Al-Mansour'));
    await signOut(owner, 'en');
  });
});
