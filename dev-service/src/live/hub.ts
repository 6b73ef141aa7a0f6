import type { LivePayload, LiveTopic } from './topics.js';

type Listener = (payload: unknown) => void;

/**
 * Where live events meet their subscribers. A topic is a subscription name with its scope, for example
 * `invoiceEvents:branch-karrada` or `notificationEvents:user-owner`; the name fixes what its events carry, so a
 * publisher and the subscription cannot disagree. While the hub is silenced, events are dropped and the sockets send
 * nothing (not even pings).
 */
export class LiveHub {
  private readonly topics = new Map<string, Set<Listener>>();
  private silentUntil = 0;

  /** Hands the payload to every current subscriber of the topic; answers how many there were. */
  publish<T extends LiveTopic>(topic: T, payload: LivePayload<T>): number {
    if (this.isSilent()) return 0;
    const listeners = [...(this.topics.get(topic) ?? [])];
    for (const listener of listeners) listener(payload);
    return listeners.length;
  }

  /** The topic's events from now on, until the iterator is returned. */
  subscribe<T extends LiveTopic>(topic: T): AsyncIterableIterator<LivePayload<T>> {
    const queue: LivePayload<T>[] = [];
    let waiting: ((result: IteratorResult<LivePayload<T>>) => void) | null = null;
    let done = false;
    // Only publish() reaches the listener, and it takes this topic's payload type.
    const listener: Listener = (event) => {
      const payload = event as LivePayload<T>;
      if (waiting) {
        const wake = waiting;
        waiting = null;
        wake({ value: payload, done: false });
      } else queue.push(payload);
    };
    const listeners = this.topics.get(topic) ?? new Set<Listener>();
    listeners.add(listener);
    this.topics.set(topic, listeners);
    const finish = () => {
      done = true;
      listeners.delete(listener);
      if (listeners.size === 0 && this.topics.get(topic) === listeners) this.topics.delete(topic);
      waiting?.({ value: undefined, done: true });
      waiting = null;
    };
    const iterator: AsyncIterableIterator<LivePayload<T>> = {
      next: () => {
        if (queue.length > 0) return Promise.resolve({ value: queue.shift()!, done: false });
        if (done) return Promise.resolve({ value: undefined, done: true });
        return new Promise((resolve) => (waiting = resolve));
      },
      return: () => {
        finish();
        return Promise.resolve({ value: undefined, done: true });
      },
      throw: (error: unknown) => {
        finish();
        return Promise.reject(error);
      },
      [Symbol.asyncIterator]: () => iterator,
    };
    return iterator;
  }

  subscriberCount(topic: LiveTopic): number {
    return this.topics.get(topic)?.size ?? 0;
  }

  /** Drops events and stops socket traffic for this long (real time). */
  silence(ms: number): void {
    this.silentUntil = Date.now() + ms;
  }

  isSilent(): boolean {
    return Date.now() < this.silentUntil;
  }
}
