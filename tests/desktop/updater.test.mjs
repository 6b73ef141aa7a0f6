// The updater in the real host: a signed update offered by a local https server (a throwaway certificate
// authority the host's test build trusts), downloaded with progress on a page channel, verified and installed
// into a copy of a self-contained image; then the whole offer as the signed-in user meets it, ending in a restart
// into the new image. Needs a host configured with -DCORVANE_UPDATER_TESTING=ON.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmodSync, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:https';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { DEMO_PASSWORD, DEMO_ROLES, SHELL_TEXTS, SIGN_IN_TEXTS } from '../e2e/lib/demoClinic.mjs';
import { restartApp } from './lib/app.mjs';
import { Screen } from './lib/screen.mjs';
import { ClinicService } from './lib/service.mjs';
import { waitFor } from './lib/x11.mjs';

const folder = mkdtempSync(join(tmpdir(), 'corvane-updater-e2e-'));
const path = (name) => join(folder, name);
const run = (program, args) => execFileSync(program, args, { stdio: ['ignore', 'pipe', 'pipe'] });

function makeCertificates() {
  run('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
    '-keyout', path('ca.key'), '-out', path('ca.pem'), '-days', '2', '-subj', '/CN=Corvane test authority']);
  run('openssl', ['req', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
    '-keyout', path('server.key'), '-out', path('server.csr'), '-subj', '/CN=127.0.0.1']);
  writeFileSync(path('ext.cnf'), 'subjectAltName=IP:127.0.0.1\n');
  run('openssl', ['x509', '-req', '-in', path('server.csr'), '-CA', path('ca.pem'), '-CAkey', path('ca.key'),
    '-CAcreateserial', '-out', path('server.pem'), '-days', '2', '-extfile', path('ext.cnf')]);
}

function makeKeys(name) {
  run('minisign', ['-G', '-W', '-p', path(`${name}.pub`), '-s', path(`${name}.key`)]);
  return {
    publicKey: readFileSync(path(`${name}.pub`)).toString('base64'),
    sign(bytes) {
      writeFileSync(path('archive'), bytes);
      run('minisign', ['-S', '-s', path(`${name}.key`), '-m', path('archive'), '-x', path('archive.minisig'), '-t', 'e2e']);
      return readFileSync(path('archive.minisig'), 'utf8');
    },
  };
}

// What the server answers: the manifest (or 204) and the archive. While `held` is pending, the archive stops
// halfway and the rest follows once it settles.
const served = { manifest: null, archive: Buffer.alloc(0), held: null };
let server;
let origin;

function publish(version, archive, signature) {
  served.archive = archive;
  served.manifest = {
    version,
    notes: 'Faster lists',
    pub_date: '2026-12-01T10:00:00Z',
    platforms: { 'linux-x86_64': { url: `${origin}/files/Corvane.AppImage`, signature } },
  };
}

// Runs download_and_install on a page channel; answers the outcome and the channel's messages.
const INSTALL = `
  const [rid, done] = arguments;
  const events = [];
  const desktop = window.__CORVANE_DESKTOP__;
  const channel = desktop.channel((message) => events.push(message));
  const settle = (outcome) => {
    const started = Date.now();
    const wait = () => (events.some((e) => e.event === 'Finished') || Date.now() - started > 3000
      ? done({ ...outcome, events }) : setTimeout(wait, 20));
    wait();
  };
  desktop.invoke('download_and_install', { rid, channel: channel.id }).then(
    () => settle({ ok: true }),
    (error) => settle({ ok: false, error }),
  );
`;

describe('updater', () => {
  let host;
  let keys;
  let otherKeys;
  const image = path('Corvane.AppImage');

  before(async () => {
    makeCertificates();
    keys = makeKeys('release');
    otherKeys = makeKeys('other');
    server = createServer({ key: readFileSync(path('server.key')), cert: readFileSync(path('server.pem')) }, (request, response) => {
      if (request.url === '/desktop/latest.json') {
        if (served.manifest === null) return response.writeHead(204).end();
        return response.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify(served.manifest));
      }
      if (request.url === '/files/Corvane.AppImage') {
        const { archive, held } = served;
        response.writeHead(200, { 'content-type': 'application/octet-stream', 'content-length': archive.length });
        if (!held) return response.end(archive);
        const half = Math.floor(archive.length / 2);
        response.write(archive.subarray(0, half));
        return held.then(() => response.end(archive.subarray(half)));
      }
      response.writeHead(404).end();
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `https://127.0.0.1:${server.address().port}`;

    Object.assign(process.env, {
      CORVANE_UPDATER_TEST_ENDPOINT: `${origin}/desktop/latest.json`,
      CORVANE_UPDATER_TEST_PUBLIC_KEY: keys.publicKey,
      CORVANE_UPDATER_TEST_CA: path('ca.pem'),
      APPIMAGE: image,
    });
    host = await restartApp();
  });

  // The last test ends the host (it restarts into a script): the next suite gets a plain host, signed out.
  after(async () => {
    for (const name of ['CORVANE_UPDATER_TEST_ENDPOINT', 'CORVANE_UPDATER_TEST_PUBLIC_KEY', 'CORVANE_UPDATER_TEST_CA', 'APPIMAGE']) {
      delete process.env[name];
    }
    server?.close();
    rmSync(folder, { recursive: true, force: true });
    await (await restartApp()).invoke('secure_store_delete', { key: 'refresh_token' });
  });

  const resetImage = () => {
    writeFileSync(image, 'running image');
    chmodSync(image, 0o750);
  };

  async function offer(version) {
    const outcome = await host.invoke('check');
    assert.ok(outcome.ok, `check rejected: ${JSON.stringify(outcome.error)} (is the host built with -DCORVANE_UPDATER_TESTING=ON?)`);
    return outcome.value;
  }

  it('answers no update when the manifest is 204 or not newer', async () => {
    served.manifest = null;
    assert.equal(await offer(), null);
    publish('0.1.1', Buffer.from('same'), keys.sign(Buffer.from('same')));
    assert.equal(await offer(), null);
  });

  it('downloads, verifies and installs an offered update into the image, reporting progress in order', async () => {
    resetImage();
    const archive = Buffer.alloc(700 * 1024, 7);
    publish('0.2.0', archive, keys.sign(archive));
    const update = await offer();
    assert.equal(update.version, '0.2.0');
    assert.equal(update.currentVersion, '0.1.1');
    assert.equal(update.body, 'Faster lists');
    assert.equal(update.date, '2026-12-01T10:00:00Z');
    assert.deepEqual(update.rawJson, served.manifest);

    const outcome = await host.runAsync(INSTALL, [update.rid]);
    assert.equal(outcome.ok, true, JSON.stringify(outcome.error));
    const [started, ...rest] = outcome.events;
    assert.deepEqual(started, { event: 'Started', data: { contentLength: archive.length } });
    assert.deepEqual(rest.at(-1), { event: 'Finished' });
    const chunks = rest.slice(0, -1);
    assert.ok(chunks.length > 1, 'the download came in one piece');
    assert.equal(chunks.reduce((sum, { event, data }) => (assert.equal(event, 'Progress'), sum + data.chunkLength), 0), archive.length);

    assert.ok(readFileSync(image).equals(archive), 'the image was not replaced');
    assert.equal(statSync(image).mode & 0o777, 0o750, 'the image lost its mode');
    assert.deepEqual(await host.invoke('close', { rid: update.rid }), { ok: true, value: null });
  });

  it('installs nothing when the signature does not verify', async () => {
    for (const [name, signature, archive] of [
      ['changed archive', keys.sign(Buffer.from('signed image')), Buffer.from('tampered image')],
      ['other key', otherKeys.sign(Buffer.from('new image')), Buffer.from('new image')],
    ]) {
      resetImage();
      publish('0.2.0', archive, signature);
      const update = await offer();
      const outcome = await host.runAsync(INSTALL, [update.rid]);
      assert.equal(outcome.ok, false, name);
      assert.match(outcome.error, /signature|another key/, name);
      assert.equal(readFileSync(image, 'utf8'), 'running image', `${name}: the image changed`);
    }
  });

  // The new image records its process id and arguments: the same process with the same arguments proves the host
  // ran the replaced file in its own place rather than starting something beside itself.
  it('offers the update to the signed-in user, shows the download and restarts into the installed image', async () => {
    const service = await ClinicService.start();
    let finishDownload;
    served.held = new Promise((resolve) => { finishDownload = resolve; });
    try {
      resetImage();
      const record = path('restarted');
      const archive = Buffer.from(`#!/bin/sh\nprintf '%s\\n' "$$" "$@" > '${record}.part' && mv '${record}.part' '${record}'\n`);
      publish('0.2.0', archive, keys.sign(archive));

      const screen = new Screen(host);
      const user = DEMO_ROLES.find((role) => role.identifier === 'reception');
      const text = SIGN_IN_TEXTS.en;
      await screen.click('text', text.language);
      await screen.fill(text.companyLogin, 'demo');
      await screen.fill(text.identifier, user.identifier);
      await screen.fill(text.password, DEMO_PASSWORD);
      await screen.press(text.submit);
      await screen.waitFor('labelled', SHELL_TEXTS.en.accountMenu(user.name));
      await screen.waitFor('text', 'Version \u20680.2.0\u2069 is ready to install.');

      const pid = /uint32 (\d+)/.exec(run('gdbus', ['call', '--session', '--dest', 'org.freedesktop.DBus',
        '--object-path', '/org/freedesktop/DBus', '--method', 'org.freedesktop.DBus.GetConnectionUnixProcessID',
        'com.corvane.app']).toString())[1];
      const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').slice(1, -1);

      // The toast slides in: press its action once it has come to rest, or the click can land beside it.
      const restingRect = `
        const button = Array.from(document.querySelectorAll('button')).find((b) => b.textContent === 'Restart to update');
        const toast = button?.closest('[data-sonner-toast]');
        if (!button || toast?.getAttribute('data-mounted') !== 'true') return null;
        const { x, y } = button.getBoundingClientRect();
        return JSON.stringify([Math.round(x), Math.round(y)]);`;
      let lastRect = null;
      assert.ok(await waitFor(async () => {
        const rect = await screen.host.run(restingRect);
        const resting = rect !== null && rect === lastRect;
        lastRect = rect;
        return resting;
      }, 20000), 'the update toast did not come to rest');
      await screen.press('Restart to update');
      await screen.waitFor('text', 'Downloading update… 50%');
      finishDownload();
      assert.ok(await waitFor(() => existsSync(record), 20000), 'the host did not restart into the new image');
      assert.deepEqual(readFileSync(record, 'utf8').split('\n').slice(0, -1), [pid, ...args]);
      assert.ok(readFileSync(image).equals(archive), 'the image was not replaced');
      assert.equal(statSync(image).mode & 0o777, 0o750, 'the image lost its mode');
    } finally {
      finishDownload();
      served.held = null;
      await service.dispose();
    }
  });
});
