// The dental chart in Chromium against the local clinic service: teeth selected and a finding recorded by keyboard,
// seen drawn after a reload and in each tooth's history; quick painting from the keyboard; a chart with 300 findings.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, watchForFaults } from '../lib/browser.mjs';
import { DEMO_PASSWORD } from '../lib/demoClinic.mjs';
import { startService } from '../lib/service.mjs';
import { signInAs } from '../lib/signIn.mjs';

// Written out by hand, so that a wrong text in the client shows up here.
const TEXTS = {
  chart: 'Dental chart',
  record: 'Record condition',
  saved: 'Finding saved.',
  history: 'Tooth history',
  painted: 'Finding recorded.',
};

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

describe('dental chart', () => {
  let service;
  let browser;
  let page;
  let faults;

  before(async () => {
    service = await startService();
    browser = await launchBrowser();
    page = await browser.context.newPage();
    faults = await watchForFaults(page);
  });
  after(async () => {
    await browser?.close();
    await service?.stop();
  });

  const tooth = (code) => page.locator(`[data-tooth="${code}"]`);

  /** The web flavour keeps no session across a page load: a load goes through the sign-in screen and comes back. */
  async function signInAgainAfterLoad(shown = page.getByRole('group', { name: TEXTS.chart })) {
    await page.waitForURL((url) => url.pathname === '/sign-in', { timeout: 15_000 });
    await signInAs(page, { identifier: 'owner' });
    await shown.waitFor({ timeout: 20_000 });
  }

  async function openChart(patientId) {
    await page.goto(`${service.url}/patients/${patientId}?tab=chart`);
    await signInAgainAfterLoad();
  }

  /** Faults of the chart's own making; a policy report from another screen's chunk is not this suite's to judge. */
  const pageErrors = () => faults.filter((fault) => fault.startsWith('uncaught'));

  test('records a finding on three teeth by keyboard, draws it after a reload and lists it in each history', async () => {
    await openChart('patient-003');
    // The chart is one tab stop, on 18.
    assert.equal(await tooth(18).getAttribute('tabindex'), '0');
    await tooth(18).focus();
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Space');
    assert.equal(await tooth(16).getAttribute('aria-pressed'), 'true');
    assert.equal(await tooth(16).evaluate((element) => element === document.activeElement), true);
    await page.keyboard.press('f');
    const dialog = page.getByRole('dialog', { name: TEXTS.record });
    await dialog.waitFor();
    await dialog.getByRole('searchbox').fill('caries');
    await dialog.getByRole('radio', { name: /^Caries/ }).check();
    await dialog.getByRole('radio', { name: /^Caries/ }).press('Enter');
    await page.getByText(TEXTS.saved).waitFor();
    await dialog.waitFor({ state: 'detached' });

    await page.reload();
    await signInAgainAfterLoad();
    for (const code of [18, 17, 16]) {
      await page.waitForFunction(
        (c) => /Caries/.test(document.querySelector(`[data-tooth="${c}"]`)?.getAttribute('aria-label') ?? ''),
        code,
      );
      assert.equal(await tooth(code).locator('.chart-glyph__mark').count(), 1);
      await tooth(code).click();
      const history = page.getByRole('region', { name: TEXTS.history });
      await history.getByText('Caries').first().waitFor();
      await tooth(code).click();
    }
    assert.equal(await tooth(15).locator('.chart-glyph__mark').count(), 0);
    assert.deepEqual(pageErrors(), []);
  });

  test('paints caries on the focused tooth with Space once the quick tool is armed', async () => {
    await openChart('patient-004');
    await page.getByRole('radiogroup', { name: 'What a click does' }).getByRole('radio', { name: 'Caries' }).click();
    await tooth(36).focus();
    // The lower row runs 48…41 31…38 on screen: left of 36 is 35.
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Space');
    await page.getByText(TEXTS.painted).waitFor();
    await page.waitForFunction(() =>
      /Caries on occlusal/.test(document.querySelector('[data-tooth="35"]')?.getAttribute('aria-label') ?? ''),
    );
    assert.equal(await tooth(35).getAttribute('aria-pressed'), 'true');
    assert.equal(await tooth(36).locator('.chart-glyph__mark').count(), 0);
    assert.deepEqual(pageErrors(), []);
  });

  test('paints every tooth a drag crosses once, and selects them', async () => {
    await openChart('patient-007');
    await page.getByRole('radiogroup', { name: 'What a click does' }).getByRole('radio', { name: 'Caries' }).click();
    const centre = async (code) => {
      const box = await tooth(code).boundingBox();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    };
    const start = await centre(46);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    for (const code of [45, 44, 45, 44]) {
      const point = await centre(code);
      await page.mouse.move(point.x, point.y, { steps: 4 });
    }
    await page.mouse.up();
    await page.getByText('3 findings recorded.').waitFor();
    await page.waitForFunction(() => document.querySelectorAll('.chart-glyph__mark').length === 3);
    for (const code of [46, 45, 44]) assert.equal(await tooth(code).getAttribute('aria-pressed'), 'true');
    assert.equal(await tooth(43).locator('.chart-glyph__mark').count(), 0);
    assert.deepEqual(pageErrors(), []);
  });

  test('draws a patient with 300 findings (timings are reported, not checked)', async () => {
    const send = await graphqlAs(service.url, 'owner');
    const teeth = [18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28, 48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36];
    for (let batch = 0; batch < 10; batch += 1) {
      await send(
        'mutation($input: RecordFindingsInput!) { recordFindings(input: $input) { id } }',
        { input: { patientId: 'patient-005', conditionId: 'condition-caries', teeth: teeth.map((code) => ({ tooth: code, parts: ['o'] })) } },
      );
    }
    // Measured from pressing the record's Chart tab until every mark is drawn, beside a patient with no findings.
    const drawChart = async (patientId, marks) => {
      await page.goto(`${service.url}/patients/${patientId}?tab=overview`);
      await signInAgainAfterLoad(page.getByRole('tab', { name: 'Chart', exact: true }));
      return page.evaluate(async (expected) => {
        const tab = [...document.querySelectorAll('[role="tab"]')].find((element) => element.textContent === 'Chart');
        const begun = performance.now();
        tab.click();
        while (document.querySelectorAll('[data-tooth]').length === 0 || document.querySelectorAll('.chart-glyph__mark').length < expected) {
          await new Promise((resolve) => requestAnimationFrame(resolve));
        }
        return performance.now() - begun;
      }, marks);
    };
    const empty = await drawChart('patient-006', 0);
    const drawn = await drawChart('patient-005', 300);
    const selectMs = await page.evaluate(async () => {
      const button = document.querySelector('[data-tooth="26"]');
      const begun = performance.now();
      button.click();
      while (button.getAttribute('aria-pressed') !== 'true') await new Promise((resolve) => requestAnimationFrame(resolve));
      return performance.now() - begun;
    });
    console.info(
      `Chart tab in Chromium: no findings drawn in ${empty.toFixed(0)} ms; 300 findings drawn in ${drawn.toFixed(0)} ms, ` +
        `a tooth selected in ${selectMs.toFixed(0)} ms`,
    );
    assert.equal((await tooth(26).getAttribute('aria-label')).split('; ').length, 10);
    assert.deepEqual(pageErrors(), []);
  });
});
