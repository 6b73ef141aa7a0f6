// The window as the desktop sees it: its minimum size and the single instance.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { resolve } from 'node:path';
import { describe, it } from 'node:test';
import { app } from './lib/app.mjs';
import {
  activeWindow, geometry, minimumSizeHint, netWmState, visibleWindows, waitFor, wmState, xdotool,
} from './lib/x11.mjs';

const binary = resolve(process.env.CORVANE_DESKTOP_BINARY ?? 'build/corvane_desktop');

async function theWindow() {
  await app();
  const ids = await waitFor(async () => {
    const found = await visibleWindows('Corvane');
    return found.length > 0 && found;
  });
  assert.ok(ids, 'no visible window titled "Corvane"');
  assert.equal(ids.length, 1, `one window expected, found ${ids.length}`);
  return ids[0];
}

function startAgain(args) {
  return new Promise((resolveExit, reject) => {
    const child = spawn(binary, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (chunk) => { stderr += chunk; });
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      reject(new Error(`the second start did not exit: ${stderr}`));
    }, 30000);
    child.on('error', reject);
    child.on('exit', (code, signal) => {
      clearTimeout(timer);
      resolveExit({ code, signal, stderr });
    });
  });
}

describe('window', () => {
  it('asks for a minimum of 1024 × 680 and cannot be resized below it', async () => {
    const id = await theWindow();
    assert.deepEqual(await minimumSizeHint(id), { width: 1024, height: 680 });

    // A size above the minimum is taken as asked, which shows the resize requests get through.
    await xdotool('windowsize', id, '1200', '800');
    const resized = await waitFor(async () => {
      const size = await geometry(id);
      return size.width === 1200 && size.height === 800 && size;
    });
    assert.ok(resized, `the window did not take 1200 × 800: ${JSON.stringify(await geometry(id))}`);

    await xdotool('windowsize', id, '800', '500');
    await waitFor(async () => {
      const size = await geometry(id);
      return size.width !== 1200 || size.height !== 800;
    }, 3000);
    const size = await geometry(id);
    assert.ok(size.width >= 1024 && size.height >= 680, `the window became ${size.width} × ${size.height}`);
  });

  it('a second start hands over and exits; the first window comes back focused', async () => {
    const host = await app();
    const id = await theWindow();
    await host.run('window.__corvaneFirstStart = true');

    await xdotool('windowminimize', id);
    assert.equal(await waitFor(async () => (await wmState(id)) === 'Iconic'), true, 'the window did not minimise');

    const second = await startAgain(['corvane://app/elsewhere']);
    assert.deepEqual({ code: second.code, signal: second.signal }, { code: 0, signal: null }, second.stderr);

    const back = await waitFor(async () => (await wmState(id)) === 'Normal' && (await activeWindow()) === id);
    assert.ok(back, `window state ${await wmState(id)}, active window ${await activeWindow()} (expected ${id})`);
    assert.equal((await netWmState(id)).includes('_NET_WM_STATE_HIDDEN'), false);
    assert.deepEqual(await visibleWindows('Corvane'), [id], 'a second window opened');

    // The running instance ignores the handed-over arguments: same document, still answering.
    assert.equal(await host.run('return window.__corvaneFirstStart === true'), true, 'the page was reloaded or replaced');
    assert.deepEqual(await host.invoke('version'), { ok: true, value: '0.1.1' });
  });
});
