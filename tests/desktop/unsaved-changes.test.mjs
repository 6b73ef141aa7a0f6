// Closing the window while the page holds unsaved changes: the host asks first, with the page's texts, and closes
// only on "Discard changes". Ends the host it was given and leaves a fresh one for whatever runs next.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { app, restartApp } from './lib/app.mjs';
import { visibleWindows, waitFor, xdotool } from './lib/x11.mjs';

const TEXTS = {
  title: 'Discard changes?',
  message: 'Your changes are not saved. Leaving now loses them.',
  keep: 'Keep editing',
  discard: 'Discard changes',
};
const QUESTION_TITLE = '^Discard changes\\?$';

async function mainWindow() {
  const ids = await waitFor(async () => {
    const found = await visibleWindows('Corvane');
    return found.length === 1 && found;
  });
  assert.ok(ids, `one visible window titled "Corvane" expected, found ${JSON.stringify(await visibleWindows('Corvane'))}`);
  return ids[0];
}

// Closes the window as the user does: focus it, then the window manager's close key.
async function closeWithTheWindowManager(id) {
  await xdotool('windowactivate', '--sync', id);
  await xdotool('key', '--clearmodifiers', 'alt+F4');
}

async function theQuestion() {
  const ids = await waitFor(async () => {
    const found = await visibleWindows(QUESTION_TITLE);
    return found.length === 1 && found;
  });
  assert.ok(ids, 'the host did not ask before closing');
  return ids[0];
}

async function answer(question, ...keys) {
  await xdotool('windowactivate', '--sync', question);
  await xdotool('key', '--clearmodifiers', ...keys);
}

const questionGone = () => waitFor(async () => (await visibleWindows(QUESTION_TITLE)).length === 0);

describe('unsaved changes', () => {
  it('a dirty page keeps the window open until the user discards', async () => {
    const host = await app();
    const id = await mainWindow();

    const refused = await host.invoke('set_unsaved_changes', { ...TEXTS, dirty: 'yes' });
    assert.deepEqual(refused, {
      ok: false,
      error: 'command set_unsaved_changes: argument `dirty` must be a boolean',
      errorKind: 'string',
    });
    assert.deepEqual(await host.invoke('set_unsaved_changes', { ...TEXTS, dirty: true }), { ok: true, value: null });

    await closeWithTheWindowManager(id);
    const question = await theQuestion();
    assert.deepEqual(await visibleWindows('Corvane'), [id], 'the window closed while the question showed');

    // Escape keeps editing: the question goes, the window and its page stay.
    await answer(question, 'Escape');
    assert.ok(await questionGone(), 'Escape did not dismiss the question');
    assert.deepEqual(await visibleWindows('Corvane'), [id]);
    assert.deepEqual(await host.invoke('version'), { ok: true, value: '0.1.1' }, 'the page no longer answers');

    // Still dirty: asked again. The focus starts on "Keep editing"; the next button is "Discard changes".
    await closeWithTheWindowManager(id);
    const again = await theQuestion();
    await answer(again, 'Tab', 'Return');
    assert.ok(await waitFor(async () => (await visibleWindows('Corvane')).length === 0), 'the window did not close');
    assert.ok(await questionGone());

    await restartApp();
  });
});
