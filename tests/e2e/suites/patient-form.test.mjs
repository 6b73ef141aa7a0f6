// The patient form in Chromium against the local clinic service, in Arabic: a patient registered with only a birthday
// (month and day) and an Iraqi phone typed in Arabic-Indic digits, the duplicate warning a second registration with
// that phone raises, and an edit that sends only the changed field.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { startService } from '../lib/service.mjs';
import { goWithinApp } from '../lib/shell.mjs';
import { signInAs } from '../lib/signIn.mjs';

// Written out by hand, so that a wrong text in the client shows up here.
const TEXTS = {
  shellReady: 'ابحث أو انتقل إلى…',
  fullName: 'الاسم الكامل',
  phone: 'الهاتف',
  partialBirth: 'الشهر واليوم فقط',
  birthMonth: 'شهر الميلاد',
  birthDay: 'يوم الميلاد',
  // The number sits in its own bidirectional isolate inside the sentence.
  savedAs: (phone) => new RegExp(`^سيُحفظ بالصيغة \\W?${phone.replace('+', '\\+')}\\W?$`),
  save: 'حفظ المريض',
  saveChanges: 'حفظ التغييرات',
  duplicates: 'تكرارات محتملة',
  samePhone: 'الهاتف نفسه',
  personal: 'البيانات الشخصية',
  job: 'المهنة',
};

const NAME = 'رغد الحيدري';
const PHONE_TYPED = '٠٧٨١٢٣٤٥٦٧٨';
const PHONE_E164 = '+9647812345678';

describe('patient form', () => {
  let service;
  let browser;
  let page;
  let faults;
  let patientPath;

  before(async () => {
    service = await startService();
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
    await page.goto(`${service.url}/`);
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await signInAs(page, { identifier: 'owner', language: 'ar' });
    await page.getByRole('button', { name: TEXTS.shellReady }).waitFor({ timeout: 15_000 });
    // What the form's screens report, not what signing in did.
    faults.length = 0;
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  const textbox = (name) => page.getByRole('textbox', { name, exact: true });

  test('registers a patient with a birthday and a phone typed in Arabic-Indic digits', async () => {
    await goWithinApp(page, '/patients/new');
    await textbox(TEXTS.fullName).fill(NAME, { timeout: 15_000 });
    await page.getByRole('radio', { name: TEXTS.partialBirth }).check();
    await page.getByRole('combobox', { name: TEXTS.birthMonth }).selectOption('2');
    await page.getByRole('combobox', { name: TEXTS.birthDay }).selectOption('29');
    await textbox(TEXTS.phone).fill(PHONE_TYPED);
    await page.getByText(TEXTS.savedAs(PHONE_E164)).waitFor();

    const request = page.waitForRequest((sent) => sent.postDataJSON()?.operationName === 'CreatePatient');
    await page.getByRole('button', { name: TEXTS.save }).click();
    const input = (await request).postDataJSON().variables.input;
    assert.deepEqual(input, { branchId: 'branch-karrada', firstName: NAME, country: 'IQ', phone1: PHONE_TYPED, birthMonth: 2, birthDay: 29 });
    await page.waitForURL((url) => /^\/patients\/patient-[^/]+$/.test(url.pathname));
    patientPath = new URL(page.url()).pathname;
  });

  test('warns of the first patient while a second is typed with the same phone', async () => {
    assert.ok(patientPath, 'the first test registered the patient');
    await goWithinApp(page, '/patients/new');
    await textbox(TEXTS.phone).fill('07812345678', { timeout: 15_000 });
    const panel = page.getByRole('region', { name: TEXTS.duplicates });
    await panel.waitFor({ timeout: 15_000 });
    assert.equal(await panel.getByRole('link', { name: NAME }).getAttribute('href'), patientPath);
    await panel.getByText(TEXTS.samePhone).waitFor();
    // Emptied again, the form holds nothing to lose and may be left.
    await textbox(TEXTS.phone).fill('');
  });

  test('sends only the changed field when the patient is edited', async () => {
    await goWithinApp(page, `${patientPath}/edit`);
    await textbox(TEXTS.fullName).waitFor({ timeout: 15_000 });
    assert.equal(await textbox(TEXTS.fullName).inputValue(), NAME);
    await page.getByRole('button', { name: TEXTS.personal }).click();
    await textbox(TEXTS.job).fill('مهندسة');

    const response = page.waitForResponse((answer) => answer.request().postDataJSON()?.operationName === 'UpdatePatient');
    await page.getByRole('button', { name: TEXTS.saveChanges }).click();
    const answer = await response;
    // What the form's screens reported, before the record takes over.
    const formFaults = [...faults];
    assert.deepEqual(answer.request().postDataJSON().variables, { id: patientPath.split('/').pop(), input: { job: 'مهندسة' } });
    assert.equal((await answer.json()).data.updatePatient.job, 'مهندسة');
    await page.waitForURL((url) => url.pathname === patientPath);
    assert.deepEqual(formFaults, []);
  });
});
