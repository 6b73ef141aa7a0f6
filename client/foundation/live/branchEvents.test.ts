import { parse } from 'graphql';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createGraphqlClient } from '../api/graphqlClient';
import { grantedFrom } from '../shell/access/accessLevel';
import { loadModuleRegistry } from '../../app/modules';
import { startBranchEvents } from './branchEvents';
import { createRealtime } from './realtime';
import { createMovableSession, FakeWebSocket } from './testing/fakeWebSocket';

/** The live handlers the modules contribute, as the app assembles them. */
const { liveHandlers } = await loadModuleRegistry();

const flush = () => vi.advanceTimersByTimeAsync(0);
/**
 * Moves the clock, then lets the fetches it started reach the server: the refetch batch waits for the next turn (a
 * timer started inside a timer runs one fake millisecond later) and the request passes several promise steps.
 */
async function wait(ms: number): Promise<void> {
  await vi.advanceTimersByTimeAsync(ms);
  await vi.advanceTimersByTimeAsync(1);
  for (let turn = 0; turn < 5; turn += 1) await vi.advanceTimersByTimeAsync(0);
}

const QUERIES = {
  Me: { me: { __typename: 'Me', id: 'u1' } },
  Attendances: { attendances: [] },
  Patients: { patients: [{ __typename: 'Patient', id: 'p1' }] },
  Invoices: { invoices: [{ __typename: 'Invoice', id: 'i1' }, { __typename: 'Invoice', id: 'i2' }] },
  Payments: { payments: [{ __typename: 'Payment', id: 'pay1' }, { __typename: 'Payment', id: 'pay2' }] },
  Tasks: { tasks: [{ __typename: 'Task', id: 't1' }] },
} as const;
type QueryName = keyof typeof QUERIES;

const DOCUMENTS: Record<QueryName, string> = {
  Me: 'query Me { me { id } }',
  Attendances: 'query Attendances { attendances { id } }',
  Patients: 'query Patients { patients { id } }',
  Invoices: 'query Invoices { invoices { id } }',
  Payments: 'query Payments { payments { id } }',
  Tasks: 'query Tasks { tasks { id } }',
};

const INVOICE_EVENT = (invoiceId: string, gone: boolean) => ({
  invoiceEvents: {
    __typename: 'InvoiceEvent',
    kind: gone ? 'DELETED' : 'UPDATED',
    invoiceId,
    invoice: gone
      ? null
      : { __typename: 'InvoiceSnapshot', id: invoiceId, paymentStatus: 'PAID', paidMinor: '100', remainingMinor: '0', totalMinor: '100', patientTotalMinor: '100', releasedAt: null, updatedAt: '2026-12-16T10:00:00Z' },
  },
});

async function setup(permissions: string[] = ['VIEW_PATIENTS_INVOICE', 'VIEW_PATIENTS_PAYMENTS']) {
  const { session } = createMovableSession();
  const requests: string[] = [];
  const fetch = vi.fn(async (_url: string, init?: RequestInit) => {
    const { operationName } = JSON.parse(init?.body as string) as { operationName: QueryName };
    requests.push(operationName);
    return new Response(JSON.stringify({ data: QUERIES[operationName] }), {
      headers: { 'content-type': 'application/graphql-response+json' },
    });
  });
  const realtime = createRealtime({ url: 'ws://127.0.0.1:4000/graphql', session, checkSession: async () => undefined, random: () => 0.5, webSocket: FakeWebSocket });
  const client = createGraphqlClient({ apiUrl: 'http://127.0.0.1:4000/graphql', fetch, session, realtime });
  for (const name of Object.keys(DOCUMENTS) as QueryName[]) client.watchQuery({ query: parse(DOCUMENTS[name]) }).subscribe(() => undefined);
  const stop = startBranchEvents({ client, realtime, branchId: 'b1', granted: grantedFrom(permissions), handlers: liveHandlers });
  await flush();
  const socket = FakeWebSocket.latest();
  socket.open();
  await flush();
  socket.receive({ type: 'connection_ack' });
  await flush();
  requests.length = 0;

  const subscriptionOf = (name: string) =>
    socket.sent.find((m) => m.type === 'subscribe' && (m.payload as { operationName: string }).operationName === name)?.id;
  const emit = (name: string, data: unknown) => socket.receive({ type: 'next', id: subscriptionOf(name), payload: { data } });
  const count = (name: QueryName) => requests.filter((request) => request === name).length;
  const subscribed = () =>
    socket.sent.filter((m) => m.type === 'subscribe').map((m) => (m.payload as { operationName: string }).operationName).sort();
  return { client, socket, stop, emit, count, subscribed, requests };
}

const cachedIds = (client: { cache: { extract(): unknown } }) => Object.keys(client.cache.extract() as Record<string, unknown>);

beforeEach(() => {
  vi.useFakeTimers();
  FakeWebSocket.reset();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('the branch-wide live events', () => {
  it('refreshes the active queries once for ten invoice events within 500 ms, leaving Me and attendance alone', async () => {
    const { emit, count } = await setup();
    for (let i = 0; i < 10; i += 1) {
      emit('InvoiceEvents', INVOICE_EVENT('i1', false));
      await vi.advanceTimersByTimeAsync(45);
    }
    await wait(498 - 450);
    expect(count('Patients')).toBe(0);
    await wait(1);
    expect(count('Patients')).toBe(1);
    expect(count('Invoices')).toBe(1);
    expect(count('Me')).toBe(0);
    expect(count('Attendances')).toBe(0);
    await wait(2000);
    expect(count('Patients')).toBe(1);
  });

  it.each([
    ['an invoice event without its invoice', 'InvoiceEvents', INVOICE_EVENT('i1', true), 'Invoices', 'invoices', 'i2'],
    ['a payment deleted', 'PaymentEvents', { paymentEvents: { __typename: 'PaymentEvent', kind: 'DELETED', paymentId: 'pay1', invoiceId: 'i1' } }, 'Payments', 'payments', 'pay2'],
  ] as const)('drops the record at once for %s, then refreshes', async (_, name, data, query, field, left) => {
    const { client, emit, count } = await setup();
    emit(name, data);
    const cached = client.readQuery<Record<string, { id: string }[]>>({ query: parse(DOCUMENTS[query]) });
    expect(cached?.[field]?.map((item) => item.id)).toEqual([left]);
    expect(count(query)).toBe(0);
    await wait(500);
    expect(count(query)).toBe(1);
  });

  it('keeps an invoice whose event still carries it, and a payment that was only updated', async () => {
    const { client, emit } = await setup();
    emit('InvoiceEvents', INVOICE_EVENT('i1', false));
    emit('PaymentEvents', { paymentEvents: { __typename: 'PaymentEvent', kind: 'UPDATED', paymentId: 'pay1', invoiceId: 'i1' } });
    expect(cachedIds(client)).toEqual(expect.arrayContaining(['Invoice:i1', 'Payment:pay1']));
  });

  it('invalidates the task queries once per burst of task events, refreshing nothing else', async () => {
    const { emit, count, client } = await setup();
    for (let i = 0; i < 5; i += 1) emit('TaskEvents', { taskEvents: { __typename: 'TaskEvent', kind: 'UPDATED', taskId: `t${i}`, branchId: 'b1' } });
    expect(cachedIds(client)).toContain('Task:t1');
    await wait(498);
    expect(count('Tasks')).toBe(0);
    await wait(1);
    expect(count('Tasks')).toBe(1);
    expect(count('Patients')).toBe(0);
  });

  it.each([
    [['VIEW_PATIENTS_INVOICE', 'VIEW_PATIENTS_PAYMENTS'], ['InvoiceEvents', 'OnlinePaymentEvents', 'PaymentEvents', 'TaskEvents'], 1],
    [['VIEW_PATIENTS_PAYMENTS'], ['OnlinePaymentEvents', 'PaymentEvents', 'TaskEvents'], 1],
    [[], ['TaskEvents'], 0],
  ])('with %j subscribes to %j and after a reconnection refreshes %i time(s) and reloads the tasks', async (permissions, expected, refreshes) => {
    const { socket, subscribed, count } = await setup(permissions);
    expect(subscribed()).toEqual(expected);
    socket.serverClose(1006);
    await wait(1000);
    const next = FakeWebSocket.latest();
    next.open();
    await flush();
    next.receive({ type: 'connection_ack' });
    await wait(500);
    expect(count('Patients')).toBe(refreshes);
    expect(count('Tasks')).toBe(1);
  });

  it('stops its subscriptions and a pending refresh when stopped', async () => {
    const { emit, stop, socket, count } = await setup();
    emit('InvoiceEvents', INVOICE_EVENT('i1', false));
    stop();
    await wait(1000);
    expect(count('Patients')).toBe(0);
    expect(socket.subscriptionIds()).toEqual([]);
  });
});
