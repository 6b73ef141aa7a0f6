// The patient directory at a small and a large clinic, side by side: how long a search takes from the keystroke
// that commits it to the painted first page, and how much JavaScript heap the page holds after turning 50 pages.
// Runs the built web client in Debian's Chromium against the local clinic service (started here, in this process,
// with a throw-away database and CORVANE_SEED_PATIENTS made-up patients). Nothing is asserted: it prints figures.
//
//   node bench/patients-search.mjs        (needs dev-service/dist and client/dist built)
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { median, percentile, ratio } from './lib/stats.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const setting = (name, fallback) => Number(process.env[name] ?? fallback);
const config = {
  sizes: (process.env.BENCH_PATIENTS ?? '1000,100000').split(',').map(Number),
  searches: setting('BENCH_SEARCHES', 12),
  pageTurns: setting('BENCH_PAGE_TURNS', 50),
  clientDir: resolve(process.env.BENCH_CLIENT_DIR ?? join(root, 'client/dist')),
  serviceDir: resolve(process.env.BENCH_SERVICE_DIR ?? join(root, 'dev-service/dist')),
  chromium: process.env.BENCH_CHROMIUM ?? '/usr/bin/chromium',
};
const { startServer } = await import(join(config.serviceDir, 'server.js'));
const { chromium } = createRequire(join(root, 'tests/e2e/package.json'))('playwright-core');

// Words a receptionist types: Latin and Arabic names, a name with the start of a surname, the start of a national
// phone number. Each finds patients at 1 000 made-up patients already.
const QUERIES = ['ahmed', 'زينب', 'fatima al', 'حسين', '0771', 'omar', 'مريم ال', 'tamimi'];
const PATIENTS_QUERY = /^\s*query\s+Patients\b/;
const TIMEOUT_MS = 60_000;

/** The local service with `extra` made-up patients after the demo ones. */
async function startClinic(extra) {
  const dir = mkdtempSync(join(tmpdir(), 'corvane-bench-patients-'));
  const started = Date.now();
  const server = await startServer({
    host: '127.0.0.1',
    port: 0,
    dbPath: join(dir, 'clinic.sqlite'),
    schemaDir: join(root, 'schema'),
    clientDir: config.clientDir,
    csp: null,
    testControls: false,
    env: { CORVANE_SEED_PATIENTS: String(extra) },
    log: () => {},
    warn: (line) => console.error(line),
  });
  const { n } = server.services.db.prepare('SELECT COUNT(*) AS n FROM patients').get();
  return {
    url: server.url,
    patients: n,
    seedMs: Date.now() - started,
    async stop() {
      await server.close();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

/** Signs in as the owner and opens the directory; resolves once its first page is on screen. */
async function openDirectory(page, url) {
  await page.goto(`${url}/`);
  await page.getByLabel('Clinic login').fill('demo', { timeout: TIMEOUT_MS });
  await page.getByLabel('Username or email').fill('owner');
  await page.getByLabel('Password', { exact: true }).fill('Demo#2026');
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
  await page.waitForURL((address) => address.pathname !== '/sign-in', { timeout: TIMEOUT_MS });
  // Inside the application: move to the directory the way its links do, without reloading the page.
  await page.evaluate(() => {
    window.history.pushState({}, '', '/patients');
    window.dispatchEvent(new PopStateEvent('popstate'));
  });
  await page.locator('table.directory-table tbody tr a[href^="/patients/"]').first().waitFor({ timeout: TIMEOUT_MS });
}

// Resolves with the page clock at the first frame that shows `firstId` in the table's first row, the table no longer
// busy; the frame callback runs right before that frame is painted.
const PAINTED = ({ firstId }) =>
  new Promise((done) => {
    const shown = () => {
      const table = document.querySelector('table.directory-table');
      const link = table?.querySelector('tbody tr a[href^="/patients/"]');
      return table?.getAttribute('aria-busy') !== 'true' && link?.getAttribute('href') === `/patients/${encodeURIComponent(firstId)}`;
    };
    const frame = () => (shown() ? done(performance.now()) : requestAnimationFrame(frame));
    requestAnimationFrame(frame);
  });

/** The answer to the next Patients query that `matches` its variables; its first patient's id. */
function nextPatientsAnswer(page, matches) {
  return page
    .waitForResponse(
      (response) => {
        const body = response.request().postDataJSON?.();
        return Boolean(body && PATIENTS_QUERY.test(body.query ?? '') && matches(body.variables ?? {}));
      },
      { timeout: TIMEOUT_MS },
    )
    .then(async (response) => (await response.json()).data.patients.items[0]?.id ?? null);
}

const LIST_QUERY = `query Patients($filter: PatientFilter, $page: PageInput) {
  patients(filter: $filter, page: $page) {
    items { id displayName firstName lastName firstNameEn lastNameEn fileNumber phone1 gender age isPending isDisabled
      createdAt dueDate dueNote lastAppointmentAt nextAppointmentAt branch { id name } practitioner { id name }
      tags { id name color } }
    total page pageSize
  }
}`;

/** The service alone: ms for the directory's Patients query of each search, asked over HTTP as the client does. */
async function timeServiceSearches(url) {
  const post = async (query, variables, token) => {
    const response = await fetch(`${url}/graphql`, {
      method: 'POST',
      headers: { 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
      body: JSON.stringify({ query, variables }),
    });
    return response.json();
  };
  const signIn = await post(
    'mutation SignIn($input: SignInInput!) { signIn(input: $input) { ... on SignInSuccess { accessToken } } }',
    { input: { companyLogin: 'demo', identifier: 'owner', password: 'Demo#2026', deviceName: 'bench' } },
  );
  const token = signIn.data.signIn.accessToken;
  const times = [];
  for (let index = 0; index < config.searches; index += 1) {
    const started = performance.now();
    const answer = await post(LIST_QUERY, { filter: { search: QUERIES[index % QUERIES.length] }, page: { page: 1, pageSize: 25 } }, token);
    times.push(performance.now() - started);
    if (answer.errors) throw new Error(JSON.stringify(answer.errors));
  }
  return times;
}

/** Types a query, then Enter (which commits it at once); ms from Enter's keydown to the painted first page. */
async function timeSearch(page, box, query) {
  // Start from an empty box and the full list, so every search changes what the table shows.
  if ((await box.inputValue()) !== '') {
    const cleared = nextPatientsAnswer(page, (variables) => !variables.filter?.search);
    await box.press('Escape');
    await page.evaluate(PAINTED, { firstId: await cleared });
  }
  await page.evaluate(() => {
    window.__benchEnterAt = null;
    const onKey = (event) => {
      if (event.key !== 'Enter') return;
      window.__benchEnterAt = performance.now();
      document.removeEventListener('keydown', onKey, { capture: true });
    };
    document.addEventListener('keydown', onKey, { capture: true });
  });
  const answered = nextPatientsAnswer(page, (variables) => variables.filter?.search === query);
  await box.pressSequentially(query);
  await box.press('Enter');
  const firstId = await answered;
  if (firstId === null) throw new Error(`the search "${query}" found nobody`);
  const paintedAt = await page.evaluate(PAINTED, { firstId });
  return paintedAt - (await page.evaluate(() => window.__benchEnterAt));
}

/** Turns `turns` pages (forward to the last page, then back), each until it is painted; the heap after a collection. */
async function heapAfterPaging(page, turns) {
  const cdp = await page.context().newCDPSession(page);
  const used = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    return (await cdp.send('Runtime.getHeapUsage')).usedSize;
  };
  const before = await used();
  const pager = page.locator('.directory-footer__pages');
  let forward = true;
  for (let turn = 0; turn < turns; turn += 1) {
    const next = pager.locator('button').last();
    const previous = pager.locator('button').first();
    if (forward && (await next.isDisabled())) forward = false;
    if (!forward && (await previous.isDisabled())) forward = true;
    const answered = nextPatientsAnswer(page, () => true);
    await (forward ? next : previous).click();
    await page.evaluate(PAINTED, { firstId: await answered });
  }
  const after = await used();
  await cdp.detach();
  return { before, after };
}

async function measure(extra) {
  const clinic = await startClinic(extra);
  const profile = mkdtempSync(join(tmpdir(), 'corvane-bench-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: config.chromium,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--no-first-run'],
    locale: 'en-US',
    viewport: { width: 1440, height: 900 },
  });
  try {
    const page = await context.newPage();
    await openDirectory(page, clinic.url);
    const box = page.getByRole('searchbox', { name: 'Search patients' });
    // One search first that is not counted: the page's and the service's code paths warm up.
    await timeSearch(page, box, QUERIES.at(-1));
    const searches = [];
    for (let index = 0; index < config.searches; index += 1) {
      searches.push(await timeSearch(page, box, QUERIES[index % QUERIES.length]));
    }
    const cleared = nextPatientsAnswer(page, (variables) => !variables.filter?.search);
    await box.press('Escape');
    await page.evaluate(PAINTED, { firstId: await cleared });
    const heap = await heapAfterPaging(page, config.pageTurns);
    const service = await timeServiceSearches(clinic.url);
    return { patients: clinic.patients, seedMs: clinic.seedMs, searches, heap, service };
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
    await clinic.stop();
  }
}

const MIB = 1024 * 1024;
const results = [];
for (const size of config.sizes) {
  console.error(`measuring with ${size} made-up patients…`);
  results.push(await measure(size));
}

const [small, large] = results;
const row = (label, pick, digits = 1) => {
  const a = pick(small);
  const b = pick(large);
  console.log(`${label.padEnd(52)}${a.toFixed(digits).padStart(12)}${b.toFixed(digits).padStart(12)}${ratio(b, a).toFixed(2).padStart(10)}`);
};
console.log('\nPatient directory in Chromium');
console.log(`${''.padEnd(52)}${`${small.patients} pts`.padStart(12)}${`${large.patients} pts`.padStart(12)}${'ratio'.padStart(10)}`);
row(`search: Enter to painted first page, median (ms)`, (r) => median(r.searches));
row(`search: Enter to painted first page, p90 (ms)`, (r) => percentile(r.searches, 0.9));
row(`JS heap after ${config.pageTurns} page turns, after GC (MiB)`, (r) => r.heap.after / MIB, 2);
row(`JS heap growth over those turns (MiB)`, (r) => (r.heap.after - r.heap.before) / MIB, 2);
row('service alone: Patients query of a search, median (ms)', (r) => median(r.service));
row('service start with its seed (ms)', (r) => r.seedMs, 0);
console.log(`\n${config.searches} searches per size after one warm-up (${QUERIES.length} queries in turn); ratio = large / small.`);
console.log('The service start includes hashing the demo passwords on the first size only.');
