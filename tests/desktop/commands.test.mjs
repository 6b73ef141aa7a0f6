// The page's commands through the real bridge: answers, the credential store and the dispatcher's refusals.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { app } from './lib/app.mjs';
import { persistentSecrets } from './lib/keyring.mjs';

const KEY = 'refresh_token';

describe('commands', () => {
  it('version answers the application version', async () => {
    const host = await app();
    assert.deepEqual(await host.invoke('version'), { ok: true, value: '0.1.1' });
  });

  it('the credential store keeps one refresh token across set, get and delete', async () => {
    const host = await app();
    const get = async () => host.call('secure_store_get', { key: KEY });
    const set = (value) => host.invoke('secure_store_set', { key: KEY, value });

    assert.equal(await host.call('secure_store_delete', { key: KEY }), null);
    assert.equal(await get(), null, 'nothing stored yet reads as null');

    assert.deepEqual(await set('first-token'), { ok: true, value: null });
    assert.equal(await get(), 'first-token');
    assert.ok((await persistentSecrets()).some((secret) => secret.includes('first-token')), 'the token is not in the persistent keyring');
    assert.deepEqual(await set('second-token'), { ok: true, value: null });
    assert.equal(await get(), 'second-token', 'a set replaces the entry');
    assert.deepEqual(await set(''), { ok: true, value: null });
    assert.equal(await get(), '', 'an empty value is a value, not a missing entry');

    // The cap is 4096 bytes of UTF-8, not characters: "é" takes two bytes.
    const atCap = 'é'.repeat(2048);
    assert.deepEqual(await set(atCap), { ok: true, value: null });
    assert.equal(await get(), atCap);
    for (const tooLong of ['x'.repeat(4097), 'é'.repeat(2048) + 'x']) {
      const outcome = await set(tooLong);
      assert.deepEqual(outcome, { ok: false, error: { code: 'TOO_LONG' }, errorKind: 'object' });
      assert.equal(await get(), atCap, 'a refused value leaves the old one');
    }

    assert.equal(await host.call('secure_store_delete', { key: KEY }), null);
    assert.equal(await get(), null);
    assert.equal((await persistentSecrets()).some((secret) => secret.includes(atCap)), false, 'the deleted token is still in the keyring');
    assert.equal(await host.call('secure_store_delete', { key: KEY }), null, 'deleting nothing succeeds');
  });

  it('the credential store refuses every other key with an UNKNOWN_KEY object and leaves the entry alone', async () => {
    const host = await app();
    await host.call('secure_store_set', { key: KEY, value: 'kept' });
    for (const key of ['Refresh_token', 'refresh_token ', ' refresh_token', 'refresh_tokenx', 'access_token', '']) {
      for (const [command, args] of [
        ['secure_store_get', { key }],
        ['secure_store_set', { key, value: 'intruder' }],
        ['secure_store_delete', { key }],
      ]) {
        assert.deepEqual(
          await host.invoke(command, args),
          { ok: false, error: { code: 'UNKNOWN_KEY' }, errorKind: 'object' },
          `${command} with key ${JSON.stringify(key)}`,
        );
      }
    }
    assert.equal(await host.call('secure_store_get', { key: KEY }), 'kept');
    await host.call('secure_store_delete', { key: KEY });
  });

  it('refuses unknown commands and bad arguments before any handler runs', async () => {
    const host = await app();
    await host.call('secure_store_set', { key: KEY, value: 'before' });
    const cases = [
      ['secure_store_list', {}, 'command secure_store_list is not allowed'],
      ['shell_open', { path: '/' }, 'command shell_open is not allowed'],
      ['__proto__', {}, 'command __proto__ is not allowed'],
      ['constructor', {}, 'command constructor is not allowed'],
      ['', {}, 'command  is not allowed'],
      ['secure_store_get', {}, 'command secure_store_get: missing argument `key`'],
      ['secure_store_set', { key: KEY }, 'command secure_store_set: missing argument `value`'],
      ['secure_store_set', { key: KEY, value: 5 }, 'command secure_store_set: argument `value` must be a string'],
      ['secure_store_set', { key: KEY, value: null }, 'command secure_store_set: argument `value` must be a string'],
      ['secure_store_delete', { key: ['refresh_token'] }, 'command secure_store_delete: argument `key` must be a string'],
      ['fetch', { clientConfig: 'GET http://127.0.0.1:4000/' }, 'command fetch: argument `clientConfig` must be an object'],
      ['fetch_send', { rid: '1' }, 'command fetch_send: argument `rid` must be a number'],
      ['fetch_read_body', {}, 'command fetch_read_body: missing argument `rid`'],
      ['open_url', { url: 42 }, 'command open_url: argument `url` must be a string'],
    ];
    for (const [command, args, message] of cases) {
      assert.deepEqual(
        await host.invoke(command, args),
        { ok: false, error: message, errorKind: 'string' },
        `${JSON.stringify(command)} with ${JSON.stringify(args)}`,
      );
    }
    assert.equal(await host.call('secure_store_get', { key: KEY }), 'before', 'no refused set reached the store');
    await host.call('secure_store_delete', { key: KEY });
  });
});
