import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness.js';
import { LiveClient } from './liveClient.js';
import { signedIn } from './signedIn.js';

const ALIASED_LISTS = `query Lists { ${Array.from({ length: 1500 }, (_, i) => `p${i}: patients { total items { id firstName } }`).join(' ')} }`;
const NOTIFICATION_EVENTS = 'subscription NotificationEvents { notificationEvents { unseenCount } }';
const ALIASED_EVENTS = `subscription Many { ${Array.from({ length: 40 }, (_, i) => `e${i}: notificationEvents { unseenCount }`).join(' ')} }`;

let h: Harness;
let token: string;
beforeAll(async () => {
  h = await startHarness();
  token = await signedIn(h, 'owner');
});
afterAll(() => h.close());

describe('request limits', () => {
  it('refuses a request that asks for too much before running any of it, over HTTP', async () => {
    const answer = await h.gql(ALIASED_LISTS, {}, token);
    expect(answer.status).toBe(400);
    expect(answer.data).toBeNull();
    expect(answer.errors).toEqual([{ message: expect.stringMatching(/aliases/), extensions: { code: 'VALIDATION' } }]);
    expect((await h.gql('query Lists { patients { total } }', {}, token)).data).toEqual({ patients: { total: expect.any(Number) } });
  });

  it('refuses such a subscription alone and keeps the socket, over the WebSocket', async () => {
    const client = await LiveClient.connected(h.url, token);
    try {
      const refused = client.subscribe(ALIASED_EVENTS);
      const error = await client.next((m) => m.id === refused);
      expect(error.type).toBe('error');
      expect(error.payload).toEqual([expect.objectContaining({ message: expect.stringMatching(/aliases/), extensions: { code: 'VALIDATION' } })]);

      const allowed = client.subscribe(NOTIFICATION_EVENTS);
      await h.control('POST', 'live/notification', { userId: 'user-owner', category: 'TASKS', titleKey: 'notifications.taskAssigned' });
      await client.next((m) => m.id === allowed && m.type === 'next');
    } finally {
      client.close();
    }
  });
});
