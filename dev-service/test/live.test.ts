import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { publishChartEvent } from '../src/chart/chartEvents.js';
import { startHarness, type Harness } from './harness.js';
import { LiveClient } from './liveClient.js';
import { signedIn } from './signedIn.js';

const INVOICE_EVENTS = `subscription InvoiceEvents($branchId: ID!) {
  invoiceEvents(branchId: $branchId) { kind invoiceId invoice { id paymentStatus paidMinor remainingMinor } }
}`;
const APPOINTMENT_EVENTS = `subscription AppointmentEvents($branchId: ID!) {
  appointmentEvents(branchId: $branchId) { kind appointmentId }
}`;
const PATIENT_BALANCE_EVENTS = `subscription PatientBalanceEvents($patientId: ID!) { patientBalanceEvents(patientId: $patientId) { patientId } }`;
const PATIENT_CHART_EVENTS = `subscription PatientChartEvents($patientId: ID!) { patientChartEvents(patientId: $patientId) { kind entity id } }`;
const PATIENT_EVENTS = `subscription PatientEvents($patientId: ID!) { patientEvents(patientId: $patientId) { kind patientId } }`;
const NOTIFICATION_EVENTS = `subscription NotificationEvents {
  notificationEvents { unseenCount notification { id category titleKey params seenAt } }
}`;
const MARK_SEEN = `mutation MarkNotificationsSeen($ids: [ID!]!) { markNotificationsSeen(ids: $ids) }`;

const KARRADA = 'branch-karrada';
const MANSOUR = 'branch-mansour';
const PAID = { kind: 'UPDATED', invoiceId: 'invoice-1001', invoice: { id: 'invoice-1001', paymentStatus: 'PAID', paidMinor: '25000', remainingMinor: '0' } };

let h: Harness;
const clients: LiveClient[] = [];
async function connected(token: string) {
  const client = await LiveClient.connected(h.url, token);
  clients.push(client);
  return client;
}

beforeAll(async () => {
  // Frequent pings let the tests see them (and the checks they carry) without waiting.
  h = await startHarness({ livePingIntervalMs: 50 });
});
afterEach(async () => {
  for (const client of clients.splice(0)) client.close();
  await h.control('POST', 'reset');
});
afterAll(() => h.close());

describe('live socket authentication', () => {
  it.each([
    ['no token', async () => null, 4401],
    ['a token the service never issued', async () => 'forged', 4401],
    ['a signed-out session', async () => {
      const token = await signedIn(h, 'owner');
      await h.gql('mutation Logout { logout }', {}, token);
      return token;
    }, 4401],
    ['a disabled user', async () => {
      const token = await signedIn(h, 'reception');
      h.server.services.db.prepare("UPDATE users SET disabled = 1 WHERE id = 'user-reception'").run();
      return token;
    }, 4403],
  ])('closes a connection with %s', async (_case, token, code) => {
    const client = await LiveClient.open(h.url, await token());
    expect(await client.closed).toBe(code);
    expect(client.messages.map((m) => m.type)).not.toContain('connection_ack');
  });

  it('closes an open socket with 4401 once its access token expires, and 4403 once its user is disabled', async () => {
    const expiring = await connected(await signedIn(h, 'owner'));
    const disabled = await connected(await signedIn(h, 'reception'));
    h.server.services.db.prepare("UPDATE users SET disabled = 1 WHERE id = 'user-reception'").run();
    expect(await disabled.closed).toBe(4403);

    await h.control('POST', 'clock', { now: new Date(Date.now() + 16 * 60_000).toISOString() });
    expect(await expiring.closed).toBe(4401);
  });

  it('closes at the moment the token expires, without waiting for a ping', async () => {
    const short = await startHarness({ env: { CORVANE_ACCESS_TOKEN_TTL_SECONDS: '1' }, livePingIntervalMs: 3_600_000 });
    try {
      const client = await LiveClient.connected(short.url, await signedIn(short, 'owner'));
      expect(await client.closed).toBe(4401);
      expect(client.messages.map((m) => m.type)).toEqual(['connection_ack']);
    } finally {
      await short.close();
    }
  });

  it('sends protocol pings that keep a connection alive', async () => {
    const client = await connected(await signedIn(h, 'owner'));
    await client.next((m) => m.type === 'ping');
    const id = client.subscribe(INVOICE_EVENTS, { branchId: KARRADA });
    await client.next((m) => m.type === 'ping' && client.messages.indexOf(m) > 2);
    await h.control('POST', 'live/event', { subscription: 'invoiceEvents', branchId: KARRADA, event: PAID });
    await client.next((m) => m.id === id && m.type === 'next');
  });
});

describe('live subscriptions', () => {
  it('delivers a branch event to the subscribers of that branch, those who see only their own invoices included', async () => {
    const karrada = await connected(await signedIn(h, 'reception'));
    const ownInvoicesOnly = await connected(await signedIn(h, 'dentist'));
    const mansour = await connected(await signedIn(h, 'owner'));
    const inKarrada = karrada.subscribe(INVOICE_EVENTS, { branchId: KARRADA });
    const ownInKarrada = ownInvoicesOnly.subscribe(INVOICE_EVENTS, { branchId: KARRADA });
    const inMansour = mansour.subscribe(INVOICE_EVENTS, { branchId: MANSOUR });
    await waitForSubscribers(`invoiceEvents:${KARRADA}`, 2);
    await waitForSubscribers(`invoiceEvents:${MANSOUR}`, 1);

    const sent = await h.control('POST', 'live/event', { subscription: 'invoiceEvents', branchId: KARRADA, event: PAID });
    expect(sent.json).toEqual({ delivered: 2 });
    await karrada.next((m) => m.id === inKarrada && m.type === 'next');
    await ownInvoicesOnly.next((m) => m.id === ownInKarrada && m.type === 'next');
    expect(karrada.events(inKarrada)).toEqual([{ invoiceEvents: PAID }]);
    expect(mansour.events(inMansour)).toEqual([]);
  });

  it.each([
    ['a branch the user does not work in', 'assistant', APPOINTMENT_EVENTS, { branchId: MANSOUR }],
    ['a missing permission', 'assistant', INVOICE_EVENTS, { branchId: KARRADA }],
    ['a patient without patient access', 'trainee', PATIENT_BALANCE_EVENTS, { patientId: 'patient-001' }],
    ['a patient of no clinic', 'owner', PATIENT_BALANCE_EVENTS, { patientId: 'patient-none' }],
    // The receptionist works only at Karrada; patient-003 is at Al-Mansour.
    ['the chart of a patient of another branch', 'reception', PATIENT_CHART_EVENTS, { patientId: 'patient-003' }],
    ['the balance of a patient of another branch', 'reception', PATIENT_BALANCE_EVENTS, { patientId: 'patient-003' }],
    ['the chart of a patient someone else registered, seeing only their own', 'trainee', PATIENT_CHART_EVENTS, { patientId: 'patient-001' }],
  ])('answers %s with FORBIDDEN for that subscription only', async (_case, user, query, variables) => {
    const client = await connected(await signedIn(h, user));
    const refused = client.subscribe(query, variables);
    const error = await client.next((m) => m.id === refused);
    expect(error.type).toBe('error');
    expect((error.payload as { extensions: { code: string } }[])[0].extensions.code).toBe('FORBIDDEN');

    const allowed = client.subscribe(NOTIFICATION_EVENTS);
    await h.control('POST', 'live/notification', { userId: `user-${user}`, category: 'TASKS', titleKey: 'notifications.taskAssigned' });
    await client.next((m) => m.id === allowed && m.type === 'next');
  });

  it.each([PATIENT_CHART_EVENTS, PATIENT_BALANCE_EVENTS, PATIENT_EVENTS])(
    'answers an unknown patient exactly as a patient out of reach: %s',
    async (query) => {
      const client = await connected(await signedIn(h, 'reception'));
      const outOfReach = client.subscribe(query, { patientId: 'patient-003' });
      const unknown = client.subscribe(query, { patientId: 'patient-999' });
      const answers = await Promise.all([outOfReach, unknown].map((id) => client.next((m) => m.id === id)));
      expect(answers[0].type).toBe('error');
      expect(answers[1].payload).toEqual(answers[0].payload);
    },
  );

  it.each([
    ['who works in the patient’s branch', 'reception', 'patient-001'],
    // The trainee works in no branch and sees only the patients they registered.
    ['who registered the patient and sees only their own', 'trainee', 'patient-020'],
  ])('delivers a patient’s chart events to a user %s', async (_case, user, patientId) => {
    const client = await connected(await signedIn(h, user));
    const id = client.subscribe(PATIENT_CHART_EVENTS, { patientId });
    await waitForSubscribers(`patientChartEvents:${patientId}`, 1);
    publishChartEvent(h.server.services.live, patientId, 'UPDATED', 'NOTE', 'note-001');
    await client.next((m) => m.id === id && m.type === 'next');
    expect(client.events(id)).toEqual([{ patientChartEvents: { kind: 'UPDATED', entity: 'NOTE', id: 'note-001' } }]);
  });

  it('pushes a notification to its own user only, with the new unseen count, and pushes it again when seen', async () => {
    const ownerToken = await signedIn(h, 'owner');
    const owner = await connected(ownerToken);
    const reception = await connected(await signedIn(h, 'reception'));
    const ownerSub = owner.subscribe(NOTIFICATION_EVENTS);
    const receptionSub = reception.subscribe(NOTIFICATION_EVENTS);
    await waitForSubscribers('notificationEvents:user-owner', 1);
    await waitForSubscribers('notificationEvents:user-reception', 1);

    const forOwner = { userId: 'user-owner', category: 'INVOICES', titleKey: 'notifications.onlinePaymentFailed', params: { invoiceNumber: 'INV-1002', amountMinor: '1500' } };
    const stored = (await h.control('POST', 'live/notification', forOwner)).json as { notification: { id: string } };
    await h.control('POST', 'live/notification', { ...forOwner, userId: 'user-reception', titleKey: 'notifications.taskAssigned' });

    const ownerEvent = await owner.next((m) => m.id === ownerSub && m.type === 'next');
    expect((ownerEvent.payload as { data: unknown }).data).toEqual({
      notificationEvents: {
        unseenCount: 4,
        notification: { id: stored.notification.id, category: 'INVOICES', titleKey: forOwner.titleKey, params: forOwner.params, seenAt: null },
      },
    });
    await reception.next((m) => m.id === receptionSub && m.type === 'next');
    expect(reception.events(receptionSub)).toMatchObject([{ notificationEvents: { notification: { titleKey: 'notifications.taskAssigned' } } }]);

    expect((await h.gql(MARK_SEEN, { ids: [stored.notification.id] }, ownerToken)).data).toEqual({ markNotificationsSeen: 3 });
    await owner.next((m) => m.id === ownerSub && owner.events(ownerSub).length === 2);
    expect(owner.events(ownerSub)[1]).toMatchObject({ notificationEvents: { unseenCount: 3, notification: { id: stored.notification.id, seenAt: expect.any(String) } } });
  });
});

describe('live test controls', () => {
  it('goes silent: no pings and no events until the silence ends', async () => {
    const client = await connected(await signedIn(h, 'owner'));
    const id = client.subscribe(INVOICE_EVENTS, { branchId: KARRADA });
    await waitForSubscribers(`invoiceEvents:${KARRADA}`, 1);
    await h.control('POST', 'live/silence', { ms: 60_000 });
    const heard = client.messages.length;
    expect((await h.control('POST', 'live/event', { subscription: 'invoiceEvents', branchId: KARRADA, event: PAID })).json).toEqual({ delivered: 0 });
    // Several ping rounds pass in silence while another socket's whole handshake goes unanswered.
    const unanswered = await LiveClient.open(h.url, await signedIn(h, 'owner'));
    clients.push(unanswered);
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(client.messages.length).toBe(heard);
    expect(unanswered.messages).toEqual([]);

    await h.control('POST', 'live/silence', { ms: 0 });
    await h.control('POST', 'live/event', { subscription: 'invoiceEvents', branchId: KARRADA, event: PAID });
    await client.next((m) => m.id === id && m.type === 'next');
  });

  it.each([
    ['closes every socket with the given code', 'live/close', { code: 4403 }, 4403],
    ['drops every socket without a close frame', 'live/drop', undefined, 1006],
  ])('%s', async (_case, control, body, code) => {
    const sockets = [await connected(await signedIn(h, 'owner')), await connected(await signedIn(h, 'reception'))];
    expect((await h.control('POST', control, body)).status).toBe(200);
    expect(await Promise.all(sockets.map((socket) => socket.closed))).toEqual([code, code]);
  });

  it.each([
    ['live/event', { subscription: 'invoiceEvents', patientId: 'patient-001', event: {} }, 400],
    ['live/event', { subscription: 'somethingElse', branchId: KARRADA, event: {} }, 400],
    ['live/notification', { userId: 'user-nobody', category: 'TASKS', titleKey: 'x' }, 404],
    ['live/notification', { userId: 'user-owner', category: 'GOSSIP', titleKey: 'x' }, 400],
    ['live/close', { code: 1006 }, 400],
    ['live/silence', { ms: -1 }, 400],
  ])('refuses %s with %o', async (control, body, status) => {
    expect((await h.control('POST', control, body)).status).toBe(status);
  });
});

// A subscribe message is handled after the socket's earlier messages; wait until the service holds the listener.
async function waitForSubscribers(topic: string, count: number) {
  while (h.server.services.live.subscriberCount(topic) < count) await new Promise((resolve) => setTimeout(resolve, 5));
}
