import type { SecureStore } from '../platform/types';

/**
 * The secure store with its calls applied one after another, in the order they were made. The host runs every
 * store command as its own task without a lock, so without this a refresh's late save could land after a sign-out's
 * delete (leaving a token on the device) or after a newer sign-in's save (overwriting the new session's token).
 */
export function serialStore(store: SecureStore): SecureStore {
  let tail: Promise<unknown> = Promise.resolve();

  function enqueue<T>(operation: () => Promise<T>): Promise<T> {
    const result = tail.then(operation);
    tail = result.catch(() => undefined);
    return result;
  }

  return {
    get: (key) => enqueue(() => store.get(key)),
    set: (key, value) => enqueue(() => store.set(key, value)),
    delete: (key) => enqueue(() => store.delete(key)),
  };
}
