// The workspace tabs in the real host window: the screens a user opened come back after a restart of the host,
// where the session resumes for the same clinic user.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { app, restartApp } from './lib/app.mjs';
import { Screen } from './lib/screen.mjs';
import { ClinicService } from './lib/service.mjs';
import { waitFor } from './lib/x11.mjs';

const KEY = 'refresh_token';
const PASSWORD = 'Demo#2026';

// Runs in the page: the strip's tabs by what they say, and which one is selected.
const STRIP = `
  const tabs = Array.from(document.querySelectorAll('[role="tablist"] [role="tab"]'));
  return {
    names: tabs.map((tab) => tab.textContent),
    selected: tabs.find((tab) => tab.getAttribute('aria-selected') === 'true')?.textContent ?? null,
  };
`;

describe('workspace tabs in the host window', () => {
  let service;
  let screen;

  const strip = () => screen.host.run(STRIP);

  /** The strip once it shows these tabs; fails with what it shows instead. */
  async function stripShows(names) {
    const same = async () => JSON.stringify((await strip()).names) === JSON.stringify(names);
    if (!(await waitFor(same, 20000))) assert.deepEqual((await strip()).names, names);
    return strip();
  }

  before(async () => {
    await (await app()).call('secure_store_delete', { key: KEY });
    service = await ClinicService.start();
  });
  after(async () => {
    await service?.dispose();
    await screen?.host.invoke('secure_store_delete', { key: KEY }).catch(() => undefined);
  });

  it('brings the open screens back after a host restart for the same user', async () => {
    screen = new Screen(await restartApp());
    await screen.fill('Clinic login', 'demo');
    await screen.fill('Username or email', 'owner');
    await screen.fill('Password', PASSWORD);
    await screen.press('Sign in');
    await screen.waitFor('text', 'This device');

    await screen.click('labelled', 'Calendar');
    await screen.click('labelled', 'Tasks');
    assert.equal((await stripShows(['Home', 'Calendar', 'Tasks'])).selected, 'Tasks');
    // Without the home tab, the restored strip cannot be mistaken for one rebuilt from the start screen.
    await screen.click('labelled', 'Close \u2068Home\u2069');
    await stripShows(['Calendar', 'Tasks']);

    screen = new Screen(await restartApp());
    await screen.waitFor('text', 'This device');
    // The start screen opens its tab after the restored ones.
    assert.equal((await stripShows(['Calendar', 'Tasks', 'Home'])).selected, 'Home');
  });
});
