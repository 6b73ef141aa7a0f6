// Starts the local clinic service for one test file: a free port, a throw-away database, test controls on.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { repoRoot, serviceEntry } from './paths.mjs';

// Generous: on a machine shared with other builds a cold start of the service can take many seconds.
const START_TIMEOUT_MS = 60_000;

export async function startService() {
  if (!existsSync(serviceEntry)) {
    throw new Error(`the local clinic service is not built (${serviceEntry} is missing): run the build first`);
  }
  const dataDir = await mkdtemp(join(tmpdir(), 'corvane-e2e-db-'));
  const child = spawn(
    process.execPath,
    [serviceEntry, '--port', '0', '--db', join(dataDir, 'clinic.sqlite'), '--test-controls'],
    { cwd: repoRoot, stdio: ['ignore', 'pipe', 'pipe'] },
  );
  let output = '';
  child.stderr.on('data', (chunk) => { output += chunk; });

  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => fail(new Error('the service printed no address in time')), START_TIMEOUT_MS);
    function fail(error) {
      clearTimeout(timer);
      child.kill('SIGTERM');
      reject(new Error(`${error.message}\n--- service output ---\n${output}`));
    }
    child.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /http:\/\/(?:127\.0\.0\.1|localhost):\d+/.exec(output);
      if (match) {
        clearTimeout(timer);
        resolve(match[0].replace('localhost', '127.0.0.1'));
      }
    });
    child.once('exit', (code, signal) => fail(new Error(`the service exited early (${signal ?? code})`)));
  });

  async function control(method, path, body) {
    const response = await fetch(`${url}/__test/${path}`, {
      method,
      headers: body === undefined ? {} : { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!response.ok) throw new Error(`test control ${path} answered ${response.status}: ${await response.text()}`);
    const text = await response.text();
    return text ? JSON.parse(text) : null;
  }

  return {
    url,
    reset: () => control('POST', 'reset', {}),
    /** Makes the next GraphQL call fail: {code, reason} | {status, body} | {malformed: true} | {delayMs}. */
    failNext: (failure) => control('POST', 'fail-next', failure),
    outbox: () => control('GET', 'outbox'),
    async stop() {
      if (child.exitCode === null && child.signalCode === null) {
        const exited = new Promise((resolve) => child.once('exit', resolve));
        child.kill('SIGTERM');
        await exited;
      }
      await rm(dataDir, { recursive: true, force: true });
    },
  };
}
