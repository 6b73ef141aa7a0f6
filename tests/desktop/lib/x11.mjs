// The X side of the window: find it, read its state and geometry, and act on it as the user's desktop would.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

async function output(command, args) {
  const { stdout } = await run(command, args);
  return stdout.trim();
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` until it returns a truthy value; returns the last value after `ms` otherwise.
export async function waitFor(probe, ms = 10000) {
  const deadline = Date.now() + ms;
  let value = await probe();
  while (!value && Date.now() < deadline) {
    await sleep(100);
    value = await probe();
  }
  return value;
}

// Ids of the mapped top-level windows titled exactly `title`.
export async function visibleWindows(title) {
  try {
    const ids = await output('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`]);
    return ids.split('\n').filter(Boolean);
  } catch {
    return []; // xdotool exits 1 when nothing matches
  }
}

export async function activeWindow() {
  try {
    return await output('xdotool', ['getactivewindow']);
  } catch {
    return null;
  }
}

export async function geometry(id) {
  const text = await output('xdotool', ['getwindowgeometry', '--shell', id]);
  const value = (name) => Number(text.match(new RegExp(`^${name}=(\\d+)$`, 'm'))[1]);
  return { width: value('WIDTH'), height: value('HEIGHT') };
}

// "Normal", "Iconic" or "Withdrawn", as the window manager set WM_STATE.
export async function wmState(id) {
  const text = await output('xprop', ['-id', id, 'WM_STATE']);
  return text.match(/window state: (\w+)/)?.[1] ?? null;
}

export async function netWmState(id) {
  const text = await output('xprop', ['-id', id, '_NET_WM_STATE']);
  return text.includes('=') ? text.split('=')[1].split(',').map((item) => item.trim()) : [];
}

// The minimum size the program asked for in its size hints, or null.
export async function minimumSizeHint(id) {
  const text = await output('xprop', ['-id', id, 'WM_NORMAL_HINTS']);
  const match = text.match(/program specified minimum size: (\d+) by (\d+)/);
  return match ? { width: Number(match[1]), height: Number(match[2]) } : null;
}

export const xdotool = (...args) => run('xdotool', args);
