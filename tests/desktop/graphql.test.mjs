// One GraphQL request from the real page through the bridge to the local clinic service.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { describe, it } from 'node:test';
import { BridgedRequest, config } from './lib/bridge.mjs';
import { ORIGIN } from './lib/test-server.mjs';
import { waitFor } from './lib/x11.mjs';

const entry = resolve('dev-service/dist/main.js');
const PING = JSON.stringify({ query: '{ ping }' });

async function serviceAnswers() {
  try {
    const response = await fetch(`${ORIGIN}/graphql`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: PING,
    });
    return response.ok;
  } catch {
    return false;
  }
}

// Starts the service on a fresh database; answers with a function that stops it and removes the data.
async function startService() {
  assert.ok(existsSync(entry), `${entry} is missing: build the local clinic service first (make build)`);
  assert.equal(await serviceAnswers(), false, `something already answers at ${ORIGIN}: stop it first`);
  const dataDir = mkdtempSync(join(tmpdir(), 'corvane-desktop-tests-'));
  const service = spawn(process.execPath, [entry, '--port', '4000', '--db', join(dataDir, 'clinic.db'), '--test-controls'], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let log = '';
  service.stdout.on('data', (chunk) => { log += chunk; });
  service.stderr.on('data', (chunk) => { log += chunk; });
  const stop = async () => {
    if (service.exitCode === null && service.signalCode === null) {
      const exited = new Promise((done) => service.once('exit', done));
      service.kill('SIGTERM');
      await exited;
    }
    rmSync(dataDir, { recursive: true, force: true });
  };
  const up = await waitFor(async () => service.exitCode === null && (await serviceAnswers()), 30000);
  if (!up) {
    await stop();
    assert.fail(`the local clinic service did not answer at ${ORIGIN}/graphql:\n${log}`);
  }
  return stop;
}

describe('local clinic service through the bridge', () => {
  it('answers { ping } sent with fetch, fetch_send and fetch_read_body', async () => {
    const stop = await startService();
    try {
      const request = await BridgedRequest.open(config(`${ORIGIN}/graphql`, {
        method: 'POST',
        headers: [['content-type', 'application/json'], ['accept', 'application/json']],
        body: PING,
      }));
      const response = await request.send();
      assert.equal(response.status, 200);
      assert.equal(response.url, `${ORIGIN}/graphql`);
      assert.deepEqual(JSON.parse(await request.readToEnd()), { data: { ping: true } });
    } finally {
      await stop();
    }
  });
});
