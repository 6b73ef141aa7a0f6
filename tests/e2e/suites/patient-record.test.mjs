// The patient record in Chromium against the local clinic service: a change made at another desk reaches the open
// record and its change log without a reload, and moving the patient to the recycle bin lands back on the patient
// list with the record's tab closed.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { DEMO_PASSWORD } from '../lib/demoClinic.mjs';
import { startService } from '../lib/service.mjs';
import { goWithinApp } from '../lib/shell.mjs';
import { openSignedIn } from '../lib/signedIn.mjs';

// Written out by hand, so that a wrong text in the client shows up here.
const TEXTS = {
  paletteTrigger: /Search or jump to…/,
  palette: 'Command palette',
  openScreens: 'Open screens',
  recordTabs: 'Patient record',
  logsTab: 'Logs',
  moreTabs: 'More',
  disabled: 'Disabled',
  moreActions: 'More actions',
  moveToRecycleBin: 'Move to recycle bin',
  moved: 'Patient moved to the recycle bin.',
};

const PATIENT = { id: 'patient-004', name: 'Zainab Hussein' };

/** Signs in from another browser and disables the patient through the service, as a second desk would. */
async function disableFromAnotherDesk(page, serviceUrl) {
  return page.evaluate(
    async ({ url, password, patientId }) => {
      const call = async (query, variables, token) => {
        const response = await fetch(`${url}/graphql`, {
          method: 'POST',
          headers: { 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
          body: JSON.stringify({ query, variables }),
        });
        return response.json();
      };
      const signIn = await call(
        'mutation SignIn($input: SignInInput!) { signIn(input: $input) { ... on SignInSuccess { accessToken } } }',
        { input: { companyLogin: 'demo', identifier: 'reception', password } },
      );
      const token = signIn.data.signIn.accessToken;
      const changed = await call(
        'mutation SetPatientDisabled($id: ID!) { setPatientDisabled(id: $id, value: true) { isDisabled } }',
        { id: patientId },
        token,
      );
      return changed.data?.setPatientDisabled.isDisabled ?? changed.errors;
    },
    { url: serviceUrl, password: DEMO_PASSWORD, patientId: PATIENT.id },
  );
}

describe('patient record', () => {
  let service;
  let desk;
  let otherDesk;
  let page;
  let faults;

  before(async () => {
    service = await startService();
    desk = await launchBrowser();
    otherDesk = await launchBrowser();
    page = await desk.context.newPage();
    faults = await watchForFaults(page);
    await openSignedIn(page, service, { identifier: 'owner' });
    await goWithinApp(page, '/patients');
    // Only what goes wrong on the record counts here.
    faults.length = 0;
  });
  after(async () => {
    await desk?.close();
    await otherDesk?.close();
    await service?.stop();
  });

  const openScreens = () => page.getByRole('tablist', { name: TEXTS.openScreens });
  const recordTabs = () => page.getByRole('tablist', { name: TEXTS.recordTabs });

  test('opens from the palette, names its tab after the patient and follows a change made at another desk', async () => {
    await page.getByRole('button', { name: TEXTS.paletteTrigger }).click({ timeout: 15_000 });
    const palette = page.getByRole('dialog', { name: TEXTS.palette });
    await page.keyboard.type(PATIENT.name);
    await palette.getByRole('option').filter({ hasText: PATIENT.name }).first().click({ timeout: 15_000 });
    await page.waitForURL((url) => url.pathname === `/patients/${PATIENT.id}`);
    await page.getByRole('heading', { name: PATIENT.name, level: 2 }).waitFor({ timeout: 15_000 });
    await openScreens().getByRole('tab', { name: PATIENT.name }).waitFor({ timeout: 15_000 });
    const header = page.locator('header.record-header');
    assert.equal(await header.getByText(TEXTS.disabled, { exact: true }).count(), 0);

    const other = await otherDesk.context.newPage();
    await other.goto(`${service.url}/sign-in`);
    assert.equal(await disableFromAnotherDesk(other, service.url), true);

    // No reload: the patient's live events refresh the record.
    await header.getByText(TEXTS.disabled, { exact: true }).waitFor({ timeout: 15_000 });

    // The owner is offered more than seven tabs: the change log sits in "More".
    await page.getByRole('button', { name: TEXTS.moreTabs, exact: true }).click();
    await page.getByRole('menuitem', { name: TEXTS.logsTab }).click();
    await recordTabs().getByRole('tab', { name: TEXTS.logsTab, selected: true }).waitFor();
    await page.waitForURL((url) => url.searchParams.get('tab') === 'logs');
    const newest = page.locator('.record-logs__entry').first();
    await newest.waitFor({ timeout: 15_000 });
    const entry = (await newest.innerText()).replace(/[\u2068\u2069]/g, '');
    assert.match(entry, /^Status changed by Omar Saleh /);
    assert.match(entry, /isDisabled: false → true/);
  });

  test('moves the patient to the recycle bin and lands back on the patient list with the record’s tab closed', async () => {
    await page.getByRole('button', { name: TEXTS.moreActions }).click();
    await page.getByRole('menuitem', { name: TEXTS.moveToRecycleBin }).click();
    const question = page.getByRole('alertdialog');
    await question.getByRole('button', { name: TEXTS.moveToRecycleBin }).click();

    await page.waitForURL((url) => url.pathname === '/patients', { timeout: 15_000 });
    await page.getByText(TEXTS.moved).waitFor({ timeout: 15_000 });
    await openScreens().getByRole('tab', { selected: true }).waitFor();
    assert.equal(await openScreens().getByRole('tab', { name: PATIENT.name }).count(), 0);
    assert.deepEqual(faults, []);
  });
});
