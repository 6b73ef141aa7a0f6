import { parse } from 'graphql';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createGraphqlClient } from '../../foundation/api/graphqlClient';
import { startBranchEvents } from '../../foundation/live/branchEvents';
import { createRealtime } from '../../foundation/live/realtime';
import { createMovableSession, FakeWebSocket } from '../../foundation/live/testing/fakeWebSocket';
import { grantedFrom } from '../../foundation/shell/access/accessLevel';
import { appointmentEvents } from './appointmentEvents';

const APPOINTMENTS = 'query Appointments { appointments { id } }';
const ME = 'query Me { me { id } }';
const ANSWERS: Record<string, unknown> = {
  Appointments: { appointments: [{ __typename: 'Appointment', id: 'a1' }, { __typename: 'Appointment', id: 'a2' }] },
  Me: { me: { __typename: 'Me', id: 'u1' } },
};

/** Moves the fake clock and lets the fetches it started land. */
async function wait(ms: number): Promise<void> {
  await vi.advanceTimersByTimeAsync(ms);
  for (let turn = 0; turn < 5; turn += 1) await vi.advanceTimersByTimeAsync(1);
}

async function setup(permissions: string[]) {
  const { session } = createMovableSession();
  const requests: string[] = [];
  const fetch = vi.fn(async (_url: string, init?: RequestInit) => {
    const { operationName } = JSON.parse(init?.body as string) as { operationName: string };
    requests.push(operationName);
    return new Response(JSON.stringify({ data: ANSWERS[operationName] }), { headers: { 'content-type': 'application/graphql-response+json' } });
  });
  const realtime = createRealtime({ url: 'ws://127.0.0.1:4000/graphql', session, checkSession: async () => undefined, random: () => 0.5, webSocket: FakeWebSocket });
  const client = createGraphqlClient({ apiUrl: 'http://127.0.0.1:4000/graphql', fetch, session, realtime });
  for (const query of [APPOINTMENTS, ME]) client.watchQuery({ query: parse(query) }).subscribe(() => undefined);
  startBranchEvents({ client, realtime, branchId: 'b1', granted: grantedFrom(permissions), handlers: [appointmentEvents as never] });
  await wait(0);
  const socket = FakeWebSocket.latest();
  socket.open();
  await wait(0);
  socket.receive({ type: 'connection_ack' });
  await wait(0);
  requests.length = 0;
  const subscription = socket.sent.find((message) => message.type === 'subscribe');
  const emit = (appointmentId: string, gone: boolean) =>
    socket.receive({
      type: 'next',
      id: subscription?.id,
      payload: {
        data: {
          appointmentEvents: {
            __typename: 'AppointmentEvent',
            kind: gone ? 'DELETED' : 'UPDATED',
            appointmentId,
            appointment: gone ? null : { __typename: 'Appointment', id: appointmentId, status: 'CONFIRMED', startsAt: '2026-12-18T06:00:00Z', endsAt: '2026-12-18T06:30:00Z', updatedAt: '2026-12-18T05:00:00Z' },
          },
        },
      },
    });
  const cached = () => client.readQuery<{ appointments: { id: string }[] }>({ query: parse(APPOINTMENTS) })?.appointments.map((each) => each.id);
  return { emit, requests, cached };
}

beforeEach(() => {
  vi.useFakeTimers();
  FakeWebSocket.reset();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('other desks’ appointment changes', () => {
  it('drop a deleted appointment at once and read the open lists again once per burst, the session left alone', async () => {
    const { emit, requests, cached } = await setup(['VIEW_APPOINTMENTS']);
    emit('a1', true);
    emit('a2', false);
    expect(cached()).toEqual(['a2']);
    expect(requests).toEqual([]);
    await wait(500);
    expect(requests).toEqual(['Appointments']);
  });
});
