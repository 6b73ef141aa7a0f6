// The local clinic service on the loopback development address the host's bridge allows, with a throw-away database.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const SERVICE_PORT = 4000;
export const SERVICE_URL = `http://127.0.0.1:${SERVICE_PORT}`;

async function answersPing() {
  try {
    const response = await fetch(`${SERVICE_URL}/graphql`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ query: '{ ping }' }),
      signal: AbortSignal.timeout(1000),
    });
    return response.ok;
  } catch {
    return false;
  }
}

export async function startService(entry) {
  if (await answersPing()) {
    throw new Error(`something already answers at ${SERVICE_URL}: stop it first (the benchmarks start their own service)`);
  }
  const dataDir = mkdtempSync(join(tmpdir(), 'corvane-bench-db-'));
  const child = spawn(process.execPath, [entry, '--port', String(SERVICE_PORT), '--db', join(dataDir, 'clinic.sqlite')], {
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  for (let attempt = 0; !(await answersPing()); attempt += 1) {
    if (attempt > 200 || child.exitCode !== null) {
      child.kill('SIGTERM');
      throw new Error(`the local clinic service did not answer at ${SERVICE_URL}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return {
    async stop() {
      if (child.exitCode === null) {
        const exited = new Promise((resolve) => child.once('exit', resolve));
        child.kill('SIGTERM');
        await exited;
      }
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}
