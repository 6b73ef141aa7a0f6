// The page's way to the desktop host, injected before any page script runs. Its presence tells the client that
// it runs inside the desktop host.
(() => {
  'use strict';
  const handler = window.webkit.messageHandlers.corvane;
  const post = handler.postMessage.bind(handler);

  // Messages and answers travel as JSON text. Bytes (Uint8Array) travel as base64 text, and the message or
  // answer lists where they are under "bytes", as JSON pointers from its root.
  const toBase64 = (bytes) => {
    if (typeof bytes.toBase64 === 'function') return bytes.toBase64();
    let binary = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    }
    return btoa(binary);
  };
  const fromBase64 = (text) =>
    typeof Uint8Array.fromBase64 === 'function'
      ? Uint8Array.fromBase64(text)
      : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const escapeToken = (key) => String(key).replace(/~/g, '~0').replace(/\//g, '~1');
  const unescapeToken = (token) => token.replace(/~1/g, '/').replace(/~0/g, '~');

  // A copy of `value` in which every Uint8Array is base64 text, its place recorded in `places`.
  function withoutBytes(value, pointer, places) {
    if (value instanceof Uint8Array) {
      places.push(pointer);
      return toBase64(value);
    }
    if (Array.isArray(value)) return value.map((item, index) => withoutBytes(item, `${pointer}/${index}`, places));
    if (value !== null && typeof value === 'object' && typeof value.toJSON !== 'function') {
      const copy = {};
      for (const [key, item] of Object.entries(value)) copy[key] = withoutBytes(item, `${pointer}/${escapeToken(key)}`, places);
      return copy;
    }
    return value;
  }

  function restoreBytes(root) {
    for (const pointer of root.bytes ?? []) {
      const tokens = pointer.split('/').slice(1).map(unescapeToken);
      const last = tokens.pop();
      const parent = tokens.reduce((node, token) => node[token], root);
      parent[last] = fromBase64(parent[last]);
    }
    delete root.bytes;
    return root;
  }

  // The host answers {ok: true, value} or {ok: false, error}; the error is passed on exactly as sent.
  function invoke(command, args) {
    let sent;
    try {
      const places = [];
      const message = withoutBytes({ command, args: args === undefined ? {} : args }, '', places);
      if (places.length > 0) message.bytes = places;
      sent = post(JSON.stringify(message));
    } catch (error) {
      return Promise.reject(error);
    }
    return sent.then((text) => {
      const envelope = restoreBytes(JSON.parse(text));
      return envelope.ok ? envelope.value : Promise.reject(envelope.error);
    });
  }

  // Progress channels: the host delivers messages with a sequence index from 0 and ends with the marker
  // {end: lastIndex} at index lastIndex + 1. Messages reach `onMessage` strictly in index order.
  const channels = new Map();
  let nextChannelId = 1;

  function isEndMarker(index, message) {
    return (
      message !== null &&
      typeof message === 'object' &&
      !Array.isArray(message) &&
      Object.keys(message).length === 1 &&
      message.end === index - 1
    );
  }

  function flush(id, channel) {
    while (channels.get(id) === channel && channel.held.has(channel.next)) {
      const message = channel.held.get(channel.next);
      channel.held.delete(channel.next);
      channel.next += 1;
      try {
        channel.onMessage(message);
      } catch (error) {
        setTimeout(() => {
          throw error;
        });
      }
    }
    if (channel.last !== undefined && channel.next > channel.last) channels.delete(id);
  }

  function __deliver(id, index, message) {
    const channel = channels.get(id);
    if (channel === undefined || !Number.isInteger(index) || index < channel.next) return;
    if (isEndMarker(index, message)) {
      channel.last = message.end;
    } else if (channel.last === undefined || index <= channel.last) {
      channel.held.set(index, message);
    }
    flush(id, channel);
  }

  function channel(onMessage) {
    if (typeof onMessage !== 'function') throw new TypeError('channel needs a message callback');
    const id = nextChannelId++;
    channels.set(id, { onMessage, next: 0, held: new Map(), last: undefined });
    return Object.freeze({
      id,
      close() {
        channels.delete(id);
      },
    });
  }

  Object.defineProperty(window, '__CORVANE_DESKTOP__', {
    value: Object.freeze({ protocol: 1, invoke, channel, __deliver }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
