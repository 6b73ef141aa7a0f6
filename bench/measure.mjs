// Measures the desktop host against a bare web view, alternating the two in one run, and prints the ratios.
// Started by bench/run, which builds the bare web view and provides a display and a session bus.
import { existsSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { firstScreenWeight, gzipBytes } from './lib/first-screen.mjs';
import { REQUEST_SCRIPT } from './lib/page-requests.mjs';
import { endTree, findInTree, treeMemory } from './lib/processes.mjs';
import { SERVICE_URL, startService } from './lib/service.mjs';
import { median, percentile, ratio } from './lib/stats.mjs';
import { startDriver } from './lib/webdriver.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const setting = (name, fallback) => Number(process.env[name] ?? fallback);
const config = {
  host: resolve(process.env.CORVANE_DESKTOP_BINARY ?? join(root, 'build/corvane_desktop')),
  bare: resolve(process.env.BARE_WEBVIEW_BINARY ?? join(root, 'build/bench/bare_webview')),
  service: join(root, 'dev-service/dist/main.js'),
  clientDist: join(root, 'client/dist'),
  starts: setting('BENCH_STARTS', 5),
  settleMs: setting('BENCH_SETTLE_MS', 3000),
  sequential: setting('BENCH_SEQUENTIAL', 200),
  burst: setting('BENCH_BURST', 400),
  concurrency: setting('BENCH_CONCURRENCY', 8),
  rounds: setting('BENCH_ROUNDS', 3),
  // "requests" runs the request rounds alone (no start-up series, no first-screen weight).
  only: process.env.BENCH_ONLY ?? '',
};
if (!['', 'requests'].includes(config.only)) throw new Error(`BENCH_ONLY must be "requests" or unset, not "${config.only}"`);
// Budgets from the architecture notes, printed beside the ratios for a person to read.
const FIRST_PAINT_BUDGET = 1.3;
const FIRST_SCREEN_BUDGET_BYTES = 200_000;
const PAINT_TIMEOUT_MS = 30_000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, probe) {
  const deadline = Date.now() + PAINT_TIMEOUT_MS;
  for (;;) {
    const value = await probe();
    if (value !== null && value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(20);
  }
}

// The page's first contentful paint, on the page's clock (ms since the epoch).
const FIRST_CONTENTFUL_PAINT = `
  const entry = performance.getEntriesByName('first-contentful-paint')[0];
  return entry ? performance.timeOrigin + entry.startTime : null;`;

// The moment the sign-in screen takes typing: the mark the screen sets once its first field is on the page and
// focused, on the page's clock (ms since the epoch).
const SIGN_IN_READY = `
  const entry = performance.getEntriesByName('corvane:sign-in-ready', 'mark')[0];
  return entry ? performance.timeOrigin + entry.startTime : null;`;

// What the page fetched, by resource timing (the engine records it for http pages, not for the private scheme).
const LOADED_FILES = `
  return performance.getEntriesByType('resource').map((entry) => entry.name)
    .filter((name) => /\\.(m?js|css)([?#]|$)/.test(name));`;

/** One side of the comparison: how to launch it under the driver and how to know its first paint. */
const subjects = {
  host: {
    binary: () => config.host,
    args: () => ['--automation'],
    firstPaint: (session) => until('the host page to paint', () => session.execute(FIRST_CONTENTFUL_PAINT)),
    signInReady: (session) => until('the sign-in screen to take typing', () => session.execute(SIGN_IN_READY)),
  },
  bare: {
    binary: () => config.bare,
    paintFile: join(tmpdir(), `corvane-bench-paint-${process.pid}`),
    args() {
      return ['--automation', '--paint-file', this.paintFile];
    },
    firstPaint() {
      return until('the bare web view to paint', () => {
        try {
          return Number(readFileSync(this.paintFile, 'utf8'));
        } catch {
          return null;
        }
      });
    },
  },
};

async function launch(driver, subject) {
  if (subject.paintFile) rmSync(subject.paintFile, { force: true });
  const startedAt = Date.now();
  const session = await driver.newSession(subject.binary(), subject.args());
  const binaryName = subject.binary().split('/').pop();
  const pid = findInTree(driver.pid, binaryName);
  if (pid === null) throw new Error(`${binaryName} is not among the driver's processes`);
  return {
    session,
    pid,
    startedAt,
    async close() {
      await session.close().catch(() => {});
      await endTree(pid);
    },
  };
}

/**
 * Exec to first paint, exec to a sign-in screen that takes typing (the host only: the yardstick has no screen), and
 * the whole tree's memory once the first screen has settled.
 */
async function measureStart(driver, subject) {
  const run = await launch(driver, subject);
  try {
    const paintedAt = await subject.firstPaint(run.session);
    await sleep(config.settleMs);
    const memory = treeMemory(run.pid);
    const readyAt = subject.signInReady ? await subject.signInReady(run.session) : null;
    return { firstPaintMs: paintedAt - run.startedAt, signInReadyMs: readyAt === null ? null : readyAt - run.startedAt, ...memory };
  } finally {
    await run.close();
  }
}

async function measureRequests(run, how) {
  const url = `${SERVICE_URL}/graphql`;
  const result = await run.session.executeAsync(REQUEST_SCRIPT, [how, url, config.sequential, config.burst, config.concurrency]);
  if (result.error) throw new Error(`${how} requests failed: ${result.error}`);
  return result;
}

const fmt = (value, digits = 1) => (Number.isFinite(value) ? value.toFixed(digits) : 'n/a');
const row = (cells) => cells.map((cell, i) => (i === 0 ? String(cell).padEnd(46) : String(cell).padStart(12))).join('');

function printHeader(title) {
  console.log(`\n${title}`);
  console.log(row(['', 'Corvane', 'bare view', 'ratio', 'budget']));
}

/** Count and gzip weight of the scripts and style sheets a page fetched, looked up in the client build. */
function weighLoaded(urls) {
  const paths = [...new Set(urls.map((url) => new URL(url).pathname))];
  const scripts = paths.filter((path) => /\.m?js$/.test(path));
  return {
    scripts: scripts.length,
    styles: paths.length - scripts.length,
    gzipBytes: paths.reduce((sum, path) => sum + gzipBytes(config.clientDist, path), 0),
  };
}

async function main() {
  for (const [what, path] of [['host', config.host], ['bare web view', config.bare], ['local clinic service', config.service]]) {
    if (!existsSync(path)) throw new Error(`the ${what} is not built: ${path} is missing`);
  }
  const service = await startService(config.service);
  const driver = await startDriver();
  try {
    console.log(`Corvane benchmarks: ${config.host} against a bare web view on an empty page, alternating, in one run.`);

    // 1. Start-up and memory.
    if (config.only !== 'requests') await startUp(driver);

    // 2. Requests.
    const loadedFiles = await requests(driver);

    // 3. The first screen's weight.
    if (config.only !== 'requests') firstScreen(loadedFiles);
  } finally {
    await driver.stop();
    await service.stop();
    rmSync(subjects.bare.paintFile, { force: true });
  }
}

async function startUp(driver) {
  console.log(`Both start under WebKitWebDriver; figures are medians of ${config.starts} starts each after one warm-up pair.`);
  await measureStart(driver, subjects.host);
  await measureStart(driver, subjects.bare);
  const starts = { host: [], bare: [] };
  for (let i = 0; i < config.starts; i += 1) {
    starts.host.push(await measureStart(driver, subjects.host));
    starts.bare.push(await measureStart(driver, subjects.bare));
  }
  const paint = Object.fromEntries(Object.entries(starts).map(([k, v]) => [k, median(v.map((s) => s.firstPaintMs))]));
  const signInReady = median(starts.host.map((s) => s.signInReadyMs));
  const pss = Object.fromEntries(Object.entries(starts).map(([k, v]) => [k, median(v.map((s) => s.pssKiB)) / 1024]));
  const rss = Object.fromEntries(Object.entries(starts).map(([k, v]) => [k, median(v.map((s) => s.rssKiB)) / 1024]));
  printHeader('Start-up and memory');
  console.log(row(['exec to first paint (ms)', fmt(paint.host, 0), fmt(paint.bare, 0), fmt(ratio(paint.host, paint.bare), 2), `<= ${FIRST_PAINT_BUDGET.toFixed(2)}`]));
  // The yardstick has no sign-in screen: its first frame is the earliest it could show one.
  console.log(row(['exec to usable sign-in (ms; bare: first paint)', fmt(signInReady, 0), fmt(paint.bare, 0), fmt(ratio(signInReady, paint.bare), 2), '']));
  console.log(row([`process tree PSS ${config.settleMs / 1000} s after it (MiB)`, fmt(pss.host), fmt(pss.bare), fmt(ratio(pss.host, pss.bare), 2), '<= 1.30']));
  console.log(row(['process tree RSS, same moment (MiB)', fmt(rss.host), fmt(rss.bare), fmt(ratio(rss.host, rss.bare), 2), '']));
  console.log(`  spread of first paint (ms): Corvane ${starts.host.map((s) => fmt(s.firstPaintMs, 0)).join(' ')}; bare ${starts.bare.map((s) => fmt(s.firstPaintMs, 0)).join(' ')}`);
  console.log(`  spread of usable sign-in (ms): Corvane ${starts.host.map((s) => fmt(s.signInReadyMs, 0)).join(' ')}`);
  console.log(`  processes: Corvane ${starts.host.at(-1).processes.join(', ')}; bare ${starts.bare.at(-1).processes.join(', ')}`);
}

/** The request rounds; answers the files the web flavour's first screen fetched (none with BENCH_ONLY=requests). */
async function requests(driver) {
  // 2. Requests: the bridge in the host's page against the web view's own fetch in the bare page, by rounds.
  // A driver holds one session at a time, so the yardstick gets a driver of its own.
  const secondDriver = await startDriver();
  const host = await launch(driver, subjects.host);
  const bare = await launch(secondDriver, subjects.bare).catch(async (error) => {
    await host.close();
    await secondDriver.stop();
    throw error;
  });
  const rounds = { bridge: [], fetch: [] };
  let loadedFiles = [];
  const memoryAround = {};
  try {
    await subjects.host.firstPaint(host.session);
    await subjects.bare.firstPaint(bare.session);
    await sleep(config.settleMs);
    memoryAround.before = { host: treeMemory(host.pid), bare: treeMemory(bare.pid) };
    for (let i = 0; i < config.rounds; i += 1) {
      rounds.bridge.push(await measureRequests(host, 'bridge'));
      rounds.fetch.push(await measureRequests(bare, 'fetch'));
    }
    memoryAround.after = { host: treeMemory(host.pid), bare: treeMemory(bare.pid) };
    if (config.only !== 'requests') {
      // The same client build as the web flavour over http, where the engine reports every file it fetched.
      await bare.session.navigate(`${SERVICE_URL}/`);
      await until('the web flavour to paint', () => bare.session.execute(FIRST_CONTENTFUL_PAINT));
      await sleep(config.settleMs);
      loadedFiles = await bare.session.execute(LOADED_FILES);
    }
  } finally {
    await host.close();
    await bare.close();
    await secondDriver.stop();
  }
  const summary = (list) => ({
    mean: median(list.map((r) => r.meanMs)),
    p50: median(list.flatMap((r) => r.latencies)),
    p90: percentile(list.flatMap((r) => r.latencies), 0.9),
    perSecond: median(list.map((r) => r.perSecond)),
  });
  const bridge = summary(rounds.bridge);
  const direct = summary(rounds.fetch);
  console.log(`\nRequests to ${SERVICE_URL}/graphql: the host bridge (invoke fetch, fetch_send, fetch_read_body) against`);
  console.log(`the web view's own fetch; ${config.sequential} one at a time, then ${config.burst} with ${config.concurrency} in flight; median of ${config.rounds} rounds.`);
  console.log(row(['', 'bridge', 'web fetch', 'ratio', 'budget']));
  console.log(row(['latency, mean of the sequential run (ms)', fmt(bridge.mean, 2), fmt(direct.mean, 2), fmt(ratio(bridge.mean, direct.mean), 2), '<= 1.15']));
  console.log(row(['latency, median (ms)', fmt(bridge.p50, 2), fmt(direct.p50, 2), fmt(ratio(bridge.p50, direct.p50), 2), '']));
  console.log(row(['latency, 90th percentile (ms)', fmt(bridge.p90, 2), fmt(direct.p90, 2), fmt(ratio(bridge.p90, direct.p90), 2), '']));
  console.log(row(['throughput (requests/s; ratio web ÷ bridge)', fmt(bridge.perSecond, 0), fmt(direct.perSecond, 0), fmt(ratio(direct.perSecond, bridge.perSecond), 2), '']));
  const requestsSent = config.rounds * (21 + config.sequential + config.burst);
  const growth = (side) => (memoryAround.after[side].pssKiB - memoryAround.before[side].pssKiB) / 1024;
  console.log(row([`process tree PSS growth over ${requestsSent} requests (MiB)`, fmt(growth('host')), fmt(growth('bare')), '', '']));
  for (const side of ['host', 'bare']) {
    const by = (name) => (memoryAround.after[side].byProcess[name] ?? 0) - (memoryAround.before[side].byProcess[name] ?? 0);
    const names = Object.keys(memoryAround.after[side].byProcess);
    console.log(`  ${side === 'host' ? 'Corvane' : 'bare'} growth by process (MiB): ${names.map((name) => `${name} ${fmt(by(name) / 1024)}`).join(', ')}`);
  }
  return loadedFiles;
}

function firstScreen(loadedFiles) {
  console.log(`\nFirst screen of client/dist: gzip at the default level, 1 KB = 1000 bytes; ratio to the ${FIRST_SCREEN_BUDGET_BYTES / 1000} KB budget`);
  console.log(row(['', 'KB', '', 'ratio', 'budget']));
  if (existsSync(join(config.clientDist, 'index.html'))) {
    const weight = firstScreenWeight(config.clientDist);
    console.log(row(['declared by index.html: JS + CSS (KB)', fmt(weight.gzipBytes / 1000), '', fmt(weight.gzipBytes / FIRST_SCREEN_BUDGET_BYTES, 2), '<= 1.00']));
    console.log(row(['  scripts loaded or preloaded, style sheets', `${weight.scripts} + ${weight.styles}`, '', '', '']));
    if (loadedFiles.length > 0) {
      const loaded = weighLoaded(loadedFiles);
      console.log(row(['fetched by the first screen, web flavour (KB)', fmt(loaded.gzipBytes / 1000), '', fmt(loaded.gzipBytes / FIRST_SCREEN_BUDGET_BYTES, 2), '<= 1.00']));
      console.log(row(['  scripts (modules), style sheets', `${loaded.scripts} + ${loaded.styles}`, '', '', '']));
    } else {
      console.log('  (the web flavour reported no files fetched, so only the declared set is shown)');
    }
  } else {
    console.log(`  ${config.clientDist}/index.html is missing: build the client first`);
  }
}

main().catch((error) => {
  console.error(`bench: ${error.message}`);
  process.exit(1);
});
