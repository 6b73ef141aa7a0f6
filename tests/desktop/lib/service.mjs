// The local clinic service on the bridge's development address (127.0.0.1:4000), on a throw-away database that
// outlives a stop, so a test can take the service away and bring it back with the sessions it issued.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { ORIGIN } from './test-server.mjs';
import { waitFor } from './x11.mjs';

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

export class ClinicService {
  // Starts the service on a fresh database.
  static async start() {
    assert.ok(existsSync(entry), `${entry} is missing: build the local clinic service first (make build)`);
    const service = new ClinicService(mkdtempSync(join(tmpdir(), 'corvane-desktop-tests-')));
    try {
      await service.resume();
    } catch (error) {
      await service.dispose();
      throw error;
    }
    return service;
  }

  constructor(dataDir) {
    this.dataDir = dataDir;
    this.child = null;
  }

  // Starts the service again on the same database.
  async resume() {
    assert.equal(this.child, null, 'the service is already running');
    assert.equal(await serviceAnswers(), false, `something already answers at ${ORIGIN}: stop it first`);
    const child = spawn(process.execPath, [entry, '--port', '4000', '--db', join(this.dataDir, 'clinic.db'), '--test-controls'], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    this.child = child;
    let log = '';
    child.stdout.on('data', (chunk) => { log += chunk; });
    child.stderr.on('data', (chunk) => { log += chunk; });
    const up = await waitFor(async () => child.exitCode === null && (await serviceAnswers()), 30000);
    if (!up) {
      await this.stop();
      assert.fail(`the local clinic service did not answer at ${ORIGIN}/graphql:\n${log}`);
    }
  }

  // Ends the process and keeps the database.
  async stop() {
    const child = this.child;
    this.child = null;
    if (child && child.exitCode === null && child.signalCode === null) {
      const exited = new Promise((done) => child.once('exit', done));
      child.kill('SIGTERM');
      await exited;
    }
  }

  // Ends the process and removes the database.
  async dispose() {
    await this.stop();
    rmSync(this.dataDir, { recursive: true, force: true });
  }
}
