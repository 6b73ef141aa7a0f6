// The patient screens in the host window (WebKitGTK) against the local clinic service, under one owner sign-in: the
// directory narrows to a patient typed in Latin letters, the record opens under the patient's name, the chart
// selects a tooth from the keyboard, and a change saved in the edit form shows on the record.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { DEMO_PASSWORD, DEMO_ROLES, SHELL_TEXTS, SIGN_IN_TEXTS } from '../e2e/lib/demoClinic.mjs';
import { app, restartApp } from './lib/app.mjs';
import { Screen } from './lib/screen.mjs';
import { ClinicService } from './lib/service.mjs';
import { waitFor } from './lib/x11.mjs';

const KEY = 'refresh_token';
const OWNER = DEMO_ROLES.find((role) => role.identifier === 'owner');

// Written out by hand, so that a wrong text in the client shows up here.
const TEXTS = {
  patients: 'Patients',
  search: 'Search patients',
  table: 'Patients',
  openScreens: 'Open screens',
  recordTabs: 'Patient record',
  chartTab: 'Chart',
  chart: 'Dental chart',
  firstTooth: 'Tooth 18, Upper right third molar.',
  toothPanel: 'Selected tooth',
  toothName: '16 Upper right first molar',
  edit: 'Edit',
  englishName: 'Full name (English)',
  saveChanges: 'Save changes',
};

const PATIENT = { id: 'patient-004', name: 'Zainab Hussein', renamed: 'Zaynab Husseini' };
// Patients of the owner's branch (Karrada) the list shows before any search.
const KARRADA = ['Ahmed Al-Jubouri', 'Fatima Al-Obaidi', 'Zainab Hussein', 'Maryam Abdullah'];

// Runs in the page: the table's state and each row's primary name, or null while the table is not shown.
const ROWS = `
  const table = document.querySelector('table[aria-label="' + arguments[0] + '"]');
  if (!table) return null;
  return {
    busy: table.getAttribute('aria-busy') === 'true',
    names: Array.from(table.querySelectorAll('tbody tr .directory-table__name > span:first-child'), (name) => name.textContent),
  };
`;
// Runs in the page: the workspace tab that is selected, by what it says.
const SELECTED_SCREEN = `
  const strip = document.querySelector('[role="tablist"][aria-label="' + arguments[0] + '"]');
  return strip?.querySelector('[role="tab"][aria-selected="true"]')?.textContent ?? null;
`;
// Runs in the page: the record's tab of that name.
const RECORD_TAB = `
  const strip = document.querySelector('[role="tablist"][aria-label="' + arguments[0] + '"]');
  return Array.from(strip?.querySelectorAll('[role="tab"]') ?? []).find((tab) => tab.textContent.trim() === arguments[1]) ?? null;
`;
// Runs in the page: the element holding the keyboard focus, by its tooth number, or null for anything else.
const FOCUSED_TOOTH = 'return document.activeElement?.dataset.tooth ?? null';

// WebDriver key codes.
const KEYS = { right: '\uE014', space: '\uE00D' };

describe('patients in the host window', () => {
  let service;
  let screen;

  /** Polls `probe` in the page until `done(value)`; fails with the last value seen. */
  async function until(what, probe, done, ms = 20000) {
    let last;
    const ok = await waitFor(async () => done((last = await probe())), ms);
    assert.ok(ok, `${what}: still ${JSON.stringify(last)} after ${ms} ms at ${await screen.host.url()}`);
    return last;
  }

  const rows = () => screen.host.run(ROWS, [TEXTS.table]);
  const selectedScreen = () => screen.host.run(SELECTED_SCREEN, [TEXTS.openScreens]);

  /** Presses keys one after the other on whatever holds the focus, as the keyboard would. */
  async function pressKeys(...keys) {
    const actions = keys.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]);
    await screen.host.session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await screen.host.session.command('DELETE', '/actions');
  }

  before(async () => {
    service = await ClinicService.start();
    // Start from the sign-in screen with no stored session, preferences, chosen branch or open screens, whatever the
    // tests before left: the owner works in Karrada.
    await (await app()).call('secure_store_delete', { key: KEY });
    screen = new Screen(await restartApp());
    await screen.waitFor('field', SIGN_IN_TEXTS.en.password);
    await screen.host.run('localStorage.clear()');
    const text = SIGN_IN_TEXTS.en;
    await screen.click('text', text.language);
    await screen.fill(text.companyLogin, 'demo');
    await screen.fill(text.identifier, OWNER.identifier);
    await screen.fill(text.password, DEMO_PASSWORD);
    await screen.press(text.submit);
    await screen.waitFor('labelled', SHELL_TEXTS.en.accountMenu(OWNER.name));
  });
  after(async () => {
    await screen?.host.invoke('secure_store_delete', { key: KEY }).catch(() => undefined);
    await service?.dispose();
  });

  it('the directory lists the demo patients and a Latin search narrows it to one', async () => {
    await screen.click('labelled', TEXTS.patients);
    const listed = await until('the first page of patients', rows, (shown) => shown && !shown.busy && shown.names.length > 1);
    for (const name of KARRADA) assert.ok(listed.names.includes(name), `${name} is listed: ${listed.names.join(', ')}`);
    assert.equal(await screen.path(), '/patients');

    const search = await screen.waitFor('labelled', TEXTS.search);
    await screen.host.session.type(search, 'zainab HUSSEIN');
    // The box commits a pause in the typing to the address: a slow keystroke commits part of the text, which already
    // lists the same patient. Only the whole text in the address means no commit is still pending.
    await until('the search in the address', () => screen.host.url(), (url) => new URL(url).searchParams.get('q') === 'zainab HUSSEIN');
    await until('the search result', rows, (shown) => shown && !shown.busy && shown.names.join() === PATIENT.name);
  });

  it('opens the record under the patient’s name, in the heading and on the workspace tab', async () => {
    await screen.click('text', PATIENT.name);
    await screen.waitFor('heading', PATIENT.name);
    assert.equal(await screen.path(), `/patients/${PATIENT.id}`);
    await until('the selected workspace tab', selectedScreen, (title) => title === PATIENT.name);
  });

  it('the chart selects a tooth from the keyboard and the tooth panel shows it', async () => {
    const tab = await until('the record’s chart tab', () => screen.host.run(RECORD_TAB, [TEXTS.recordTabs, TEXTS.chartTab]), Boolean);
    await screen.host.session.click(tab);
    await screen.waitFor('labelled', TEXTS.chart);
    assert.equal(new URL(await screen.host.url()).searchParams.get('tab'), 'chart');
    const entry = await screen.waitFor('labelled', TEXTS.firstTooth);
    // The chart is one tab stop, on 18; the arrows walk the upper row and Space selects.
    assert.equal(await screen.host.run('return arguments[0].tabIndex', [entry]), 0);
    await screen.host.run('arguments[0].focus()', [entry]);
    assert.equal(await screen.host.run(FOCUSED_TOOTH), '18');
    await pressKeys(KEYS.right, KEYS.right, KEYS.space);
    await until('the focused tooth', () => screen.host.run(FOCUSED_TOOTH), (code) => code === '16');
    await screen.waitFor('heading', TEXTS.toothPanel);
    assert.equal(await screen.textOf('.tooth-panel__name'), TEXTS.toothName);
    assert.equal(await screen.host.run('return document.querySelector(\'[data-tooth="16"]\').getAttribute("aria-pressed")'), 'true');
    assert.equal(await screen.host.run('return document.querySelectorAll(\'[data-tooth][aria-pressed="true"]\').length'), 1);
  });

  it('a change saved in the edit form shows on the record', async () => {
    await screen.click('text', TEXTS.edit);
    await until('the edit form', () => screen.path(), (path) => path === `/patients/${PATIENT.id}/edit`);
    const field = await screen.waitFor('field', TEXTS.englishName);
    assert.equal(await screen.host.run('return arguments[0].value', [field]), PATIENT.name);
    await screen.fill(TEXTS.englishName, PATIENT.renamed);
    await screen.press(TEXTS.saveChanges);

    await screen.waitFor('heading', PATIENT.renamed);
    assert.equal(await screen.path(), `/patients/${PATIENT.id}`);
    await until('the selected workspace tab', selectedScreen, (title) => title === PATIENT.renamed);
  });
});
