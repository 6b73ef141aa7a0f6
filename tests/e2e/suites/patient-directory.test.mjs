// The patient directory in Chromium against the local clinic service: patients registered through the service are
// found by a Latin search written in another form and by a phone typed in Arabic-Indic digits, two of them are
// tagged in one bulk change, and the filtered list is exported and read back from the downloaded file.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { DEMO_PASSWORD } from '../lib/demoClinic.mjs';
import { startService } from '../lib/service.mjs';
import { goWithinApp } from '../lib/shell.mjs';
import { openSignedIn } from '../lib/signedIn.mjs';

// A name inside a sentence sits in its own bidirectional isolate.
const isolate = (text) => `\u2068${text}\u2069`;

// Written out by hand, so that a wrong text in the client shows up here.
const TEXTS = {
  shellReady: 'Search or jump to…',
  search: 'Search patients',
  table: 'Patients',
  selectRow: (name) => `Select ${isolate(name)}`,
  bulkBar: 'Bulk changes',
  addTags: 'Add tags',
  apply: 'Apply',
  updated: '2 patients updated.',
  exportCsv: 'Export CSV',
  exported: '2 patients exported.',
  header:
    'File number,First name,Last name,First name (English),Last name (English),Phone,Second phone,Email,Gender,' +
    'Date of birth,ID number,Branch,Practitioner,Tags,Registered,Last visit,Next visit,Recall date',
};

// Two patients sharing a family name no demo patient carries.
const FIRAS = { firstName: 'فراس', lastName: 'القندرجي', firstNameEn: 'Firas', lastNameEn: 'Qandarchi', phone1: '+9647719988776', gender: 'MALE' };
const HADEEL = { firstName: 'هديل', lastName: 'القندرجي', firstNameEn: 'Hadeel', lastNameEn: 'Qandarchi', phone1: '+9647723344556', gender: 'FEMALE' };

/** Signs in over GraphQL and returns a function that sends operations as that user. */
async function graphqlAs(url, identifier) {
  const post = async (query, variables, token) => {
    const response = await fetch(`${url}/graphql`, {
      method: 'POST',
      headers: { 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
      body: JSON.stringify({ query, variables }),
    });
    const body = await response.json();
    if (body.errors) throw new Error(JSON.stringify(body.errors));
    return body.data;
  };
  const { signIn } = await post(
    'mutation($input: SignInInput!) { signIn(input: $input) { ... on SignInSuccess { accessToken } } }',
    { input: { companyLogin: 'demo', identifier, password: DEMO_PASSWORD } },
  );
  return (query, variables) => post(query, variables, signIn.accessToken);
}

describe('patient directory', () => {
  let service;
  let browser;
  let page;
  let faults;
  const created = {};

  before(async () => {
    service = await startService();
    const graphql = await graphqlAs(service.url, 'owner');
    for (const [key, patient] of Object.entries({ firas: FIRAS, hadeel: HADEEL })) {
      const { createPatient } = await graphql(
        'mutation($input: PatientInput!) { createPatient(input: $input) { id fileNumber } }',
        { input: { branchId: 'branch-karrada', ...patient } },
      );
      created[key] = createPatient;
    }
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
    await openSignedIn(page, service, { identifier: 'owner' });
    await page.getByRole('button', { name: TEXTS.shellReady }).waitFor({ timeout: 15_000 });
    await goWithinApp(page, '/patients');
    await page.getByRole('table', { name: TEXTS.table }).waitFor({ timeout: 15_000 });
    faults.length = 0;
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  const searchBox = () => page.getByRole('searchbox', { name: TEXTS.search });
  const rows = () => page.getByRole('table', { name: TEXTS.table }).locator('tbody tr');

  /** Types a search and waits until the table lists exactly the named patients. */
  async function searchFor(text, names) {
    await searchBox().fill(text);
    await page.waitForFunction(
      ({ expected, tableName }) => {
        const table = document.querySelector(`table[aria-label="${tableName}"]`);
        if (!table || table.getAttribute('aria-busy') === 'true') return false;
        const shown = [...table.querySelectorAll('tbody tr')].map((row) => row.textContent ?? '');
        return shown.length === expected.length && expected.every((name) => shown.some((row) => row.includes(name)));
      },
      { expected: names, tableName: TEXTS.table },
      { timeout: 15_000 },
    );
  }

  test('finds a patient by a Latin search in another case and a ligature', async () => {
    // "ﬁ" is one character that compatibility normalisation turns into "fi".
    await searchFor('ﬁRAS qandarchi', ['Firas Qandarchi']);
    assert.equal(await rows().count(), 1);
  });

  test('finds a patient by the phone typed in Arabic-Indic digits, national form', async () => {
    await searchFor('٠٧٧٢٣٣٤٤٥٥٦', ['Hadeel Qandarchi']);
    assert.match(await rows().first().innerText(), /0772 334 4556|\+964 772 334 4556/);
  });

  test('tags both patients in one bulk change', async () => {
    await searchFor('qandarchi', ['Firas Qandarchi', 'Hadeel Qandarchi']);
    await page.getByRole('checkbox', { name: TEXTS.selectRow('Firas Qandarchi') }).check();
    await page.getByRole('checkbox', { name: TEXTS.selectRow('Hadeel Qandarchi') }).check();
    const bar = page.getByRole('region', { name: TEXTS.bulkBar });
    await bar.getByRole('button', { name: TEXTS.addTags }).click();
    await page.getByRole('checkbox', { name: 'VIP', exact: true }).check();
    await page.getByRole('button', { name: TEXTS.apply, exact: true }).click();
    await page.getByText(TEXTS.updated).waitFor({ timeout: 15_000 });
    // The selection is cleared and the list fetched again with the new tags.
    await bar.waitFor({ state: 'detached' });
    await page.waitForFunction(
      (tableName) => {
        const shown = [...document.querySelectorAll(`table[aria-label="${tableName}"] tbody tr`)];
        return shown.length === 2 && shown.every((row) => (row.textContent ?? '').includes('VIP'));
      },
      TEXTS.table,
      { timeout: 15_000 },
    );
  });

  test('exports the filtered list and the file reads back', async () => {
    await searchFor('qandarchi', ['Firas Qandarchi', 'Hadeel Qandarchi']);
    const [download] = await Promise.all([
      page.waitForEvent('download', { timeout: 15_000 }),
      page.getByRole('button', { name: TEXTS.exportCsv }).click(),
    ]);
    assert.match(download.suggestedFilename(), /^patients-\d{4}-\d{2}-\d{2}\.csv$/);
    const bytes = await readFile(await download.path());
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    const lines = bytes.subarray(3).toString('utf8').split('\r\n');
    assert.equal(lines[0], TEXTS.header);
    assert.equal(lines.at(-1), '', 'the last row ends with CR LF too');
    const body = lines.slice(1, -1);
    assert.equal(body.length, 2);
    for (const [patient, { fileNumber }] of [[FIRAS, created.firas], [HADEEL, created.hadeel]]) {
      const line = body.find((row) => row.includes(`,${patient.firstNameEn},`));
      assert.ok(line, `${patient.firstNameEn} is exported`);
      const cells = line.split(',');
      assert.deepEqual(cells.slice(0, 6), [
        String(fileNumber), patient.firstName, patient.lastName, patient.firstNameEn, patient.lastNameEn,
        // A leading plus sign could start a formula: it is written after an apostrophe.
        `'${patient.phone1}`,
      ]);
      assert.equal(cells[8], patient.gender === 'MALE' ? 'Male' : 'Female');
      assert.equal(cells[11], 'Karrada');
      assert.equal(cells[13], 'VIP');
    }
    await page.getByText(TEXTS.exported).waitFor({ timeout: 15_000 });
    assert.deepEqual(faults, []);
  });
});
