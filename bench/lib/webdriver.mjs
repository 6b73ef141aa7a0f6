// A minimal W3C WebDriver client for WebKitWebDriver: just what the benchmarks use.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const DRIVER = '/usr/bin/WebKitWebDriver';

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const CALL_TIMEOUT_MS = 120_000;
const SESSION_TIMEOUT_MS = 30_000;

async function call(base, method, path, body, timeoutMs = CALL_TIMEOUT_MS) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(timeoutMs),
  });
  const answer = await response.json();
  if (!response.ok) {
    const { error, message } = answer.value ?? {};
    throw new Error(`WebDriver ${method} ${path}: ${error ?? response.status}: ${message ?? ''}`);
  }
  return answer.value;
}

/** Starts WebKitWebDriver on a free port and waits until it answers. */
export async function startDriver() {
  const port = await freePort();
  const child = spawn(DRIVER, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  child.stderr.on('data', (chunk) => { log += chunk; });
  const base = `http://127.0.0.1:${port}`;
  for (let attempt = 0; ; attempt += 1) {
    try {
      await call(base, 'GET', '/status');
      break;
    } catch (error) {
      if (attempt > 100 || child.exitCode !== null) throw new Error(`WebKitWebDriver did not start: ${error.message}\n${log}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  return {
    pid: child.pid,
    /** Launches `binary args` under automation; resolves once the driver holds the session. */
    async newSession(binary, args) {
      let value;
      try {
        value = await call(
          base,
          'POST',
          '/session',
          { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args } } } },
          SESSION_TIMEOUT_MS,
        );
      } catch (error) {
        const reason = error.name === 'TimeoutError' ? 'no automation session within 30 s (did it crash at start?)' : error.message;
        throw new Error(`${binary} ${args.join(' ')}: ${reason}${log ? `\n${log}` : ''}`);
      }
      const path = `/session/${value.sessionId}`;
      await call(base, 'POST', `${path}/timeouts`, { script: 600_000 });
      return {
        execute: (script, args = []) => call(base, 'POST', `${path}/execute/sync`, { script, args }),
        executeAsync: (script, args = []) => call(base, 'POST', `${path}/execute/async`, { script, args }),
        navigate: (url) => call(base, 'POST', `${path}/url`, { url }),
        close: () => call(base, 'DELETE', path),
      };
    },
    async stop() {
      if (child.exitCode !== null) return;
      const exited = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      await exited;
    },
  };
}
