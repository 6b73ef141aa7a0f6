// The page's way to the desktop host, injected before any page script runs. Its presence tells the client that
// it runs inside the desktop host.
(() => {
  'use strict';
  const handler = window.webkit.messageHandlers.corvane;
  const post = handler.postMessage.bind(handler);

  // The host answers {ok: true, value} or {ok: false, error}; the error is passed on exactly as sent.
  function invoke(command, args) {
    let sent;
    try {
      sent = post({ command, args: args === undefined ? {} : args });
    } catch (error) {
      return Promise.reject(error);
    }
    return sent.then((envelope) => (envelope.ok ? envelope.value : Promise.reject(envelope.error)));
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
