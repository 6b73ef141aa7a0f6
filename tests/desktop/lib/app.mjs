// The host under test: one WebDriver session on build/corvane_desktop, shared by every test of the run.
import { execFile } from 'node:child_process';
import { resolve } from 'node:path';
import { promisify } from 'node:util';
import { Driver } from './webdriver.mjs';
import { waitFor } from './x11.mjs';

const binary = resolve(process.env.CORVANE_DESKTOP_BINARY ?? 'build/corvane_desktop');
// The host's single-instance name on the session bus.
const APPLICATION_ID = 'com.corvane.app';
// Every document of the app lives under this origin.
export const APP_ORIGIN = 'corvane://app';

// Runs in the page: calls the host bridge and reports the outcome as a plain value. Byte arrays travel as
// {$bytes: [...]} both ways, because WebDriver only carries JSON.
const INVOKE = `
  const [command, args, done] = arguments;
  const revive = (value) => {
    if (value === null || typeof value !== 'object') return value;
    if (Array.isArray(value.$bytes)) return new Uint8Array(value.$bytes);
    if (Array.isArray(value)) return value.map(revive);
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, revive(item)]));
  };
  const describe = (value) => (value instanceof Uint8Array ? { $bytes: Array.from(value) } : value);
  const plain = (value) => value !== null && typeof value === 'object' && Object.getPrototypeOf(value) === Object.prototype;
  Promise.resolve()
    .then(() => window.__CORVANE_DESKTOP__.invoke(command, revive(args)))
    .then(
      (value) => done({ ok: true, value: describe(value) }),
      (error) => done({ ok: false, error, errorKind: typeof error === 'string' ? 'string' : plain(error) ? 'object' : String(error) }),
    );
`;

class App {
  constructor(driver, session) {
    this.driver = driver;
    this.session = session;
  }

  // {ok: true, value} or {ok: false, error, errorKind} where errorKind tells a string from a plain object.
  invoke(command, args = {}) {
    return this.session.executeAsync(INVOKE, [command, args]);
  }

  // Resolves with the value; throws with the host's rejection otherwise.
  async call(command, args = {}) {
    const outcome = await this.invoke(command, args);
    if (!outcome.ok) throw new Error(`${command} rejected: ${JSON.stringify(outcome.error)}`);
    return outcome.value;
  }

  run(script, args = []) {
    return this.session.execute(script, args);
  }

  runAsync(script, args = []) {
    return this.session.executeAsync(script, args);
  }

  url() {
    return this.session.url();
  }
}

let started;

export function app() {
  started ??= (async () => {
    const driver = await Driver.start();
    try {
      const session = await driver.newSession({
        'webkitgtk:browserOptions': { binary, args: ['--automation'] },
      });
      await session.setTimeouts({ script: 20000 });
      return new App(driver, session);
    } catch (error) {
      await driver.stop();
      throw new Error(`could not start ${binary} under WebKitWebDriver: ${error.message}\n${driver.stderr()}`);
    }
  })();
  return started;
}

export async function closeApp() {
  if (!started) return;
  const current = started;
  started = undefined;
  let instance;
  try {
    instance = await current;
  } catch {
    return;
  }
  try {
    await instance.session.close();
  } catch {
    // The window may already be gone; stopping the driver ends the host either way.
  }
  await instance.driver.stop();
}

const bus = (method, ...args) => promisify(execFile)('gdbus', [
  'call', '--session', '--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus',
  '--method', `org.freedesktop.DBus.${method}`, ...args,
]);

async function applicationRunning() {
  return (await bus('NameHasOwner', APPLICATION_ID)).stdout.includes('true');
}

// Ends the host and starts it again as a fresh process. A host still holding the single-instance name would take
// the new start over and keep its own page, so the new one starts only once the old one let go of the name. One
// that never does is ended, so the run goes on, and the restart fails with what it was doing.
export async function restartApp() {
  await closeApp();
  if (!(await waitFor(async () => !(await applicationRunning()), 30000))) {
    const pid = Number(/uint32 (\d+)/.exec((await bus('GetConnectionUnixProcessID', APPLICATION_ID)).stdout)[1]);
    const state = await promisify(execFile)('ps', ['-o', 'pid,stat,wchan:32,args', '-p', String(pid)]).then(
      (result) => result.stdout,
      (error) => error.message,
    );
    process.kill(pid, 'SIGKILL');
    throw new Error(`the host kept running 30 s after its session closed:\n${state}`);
  }
  return app();
}
