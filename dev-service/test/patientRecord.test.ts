import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type GqlError, type Harness } from './harness.js';
import { LiveClient } from './liveClient.js';
import { signedIn } from './signedIn.js';

const FAMILY = `query PatientFamilyLinks($patientId: ID!) {
  patientFamily(patientId: $patientId) { id relation inverse isPrimary relativeFileNumber relativeBranchName relative { id } }
}`;
const ADD_FAMILY = `mutation AddPatientFamily($input: PatientFamilyInput!) { addPatientFamily(input: $input) { id inverse relative { id } } }`;
const REMOVE_FAMILY = `mutation RemovePatientFamily($id: ID!) { removePatientFamily(id: $id) }`;
const LOGS = `query PatientLogs($filter: UserActionFilter!, $page: PageInput) {
  userActions(filter: $filter, page: $page) { items { action changes userId actorName } total page pageSize }
}`;
const TIMELINE = `query PatientTimeline($patientId: ID!, $kinds: [TimelineKind!], $before: String, $limit: Int) {
  patientTimeline(patientId: $patientId, kinds: $kinds, before: $before, limit: $limit) { entries { kind id occurredAt title } nextCursor }
}`;
const DISABLE = `mutation SetPatientDisabled($id: ID!, $value: Boolean!) { setPatientDisabled(id: $id, value: $value) { id isDisabled disabledAt } }`;
const FILE_NUMBER = `mutation AssignPatientFileNumber($id: ID!) { assignPatientFileNumber(id: $id) { id fileNumber } }`;
const DELETE = `mutation DeletePatient($id: ID!) { deletePatient(id: $id) }`;
const PATIENT = `query PatientProfile($id: ID!) { patient(id: $id) { id isPending selfRegistration { linkKind } nextRecallDueOn } }`;
const SUMMARY = `query PatientClinicalSummary($patientId: ID!) { patientSummary(patientId: $patientId) { alerts { kind count at labels } } }`;

type Answer<T> = { data: T | null; errors?: GqlError[] };
type Link = { id: string; relation: string; inverse: boolean; isPrimary: boolean; relativeFileNumber: number; relativeBranchName: string; relative: { id: string } | null };
type LogItem = { action: string; changes: Record<string, { from: unknown; to: unknown }>; userId: string | null; actorName: string | null };
type Entry = { kind: string; id: string; occurredAt: string; title: string };

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  for (const user of ['owner', 'reception', 'dentist', 'trainee', 'assistant']) tokens[user] = await signedIn(h, user);
});
afterAll(() => h.close());

const ask = <T>(user: string, query: string, variables: Record<string, unknown>) => h.gql(query, variables, tokens[user]) as Promise<Answer<T>>;
const family = async (user: string, patientId: string) => (await ask<{ patientFamily: Link[] }>(user, FAMILY, { patientId })).data!.patientFamily;
const logs = async (patientId: string) =>
  (await ask<{ userActions: { items: LogItem[]; total: number } }>('owner', LOGS, { filter: { entityType: 'Patient', entityId: patientId } })).data!.userActions;

describe('family links', () => {
  it('shows a link from both sides, and a relative outside the caller’s branches by file number and branch only', async () => {
    const fromMaker = await family('owner', 'patient-004');
    expect(fromMaker.find((link) => link.relative?.id === 'patient-001')).toMatchObject({ relation: 'HUSBAND', inverse: false, isPrimary: true });
    const fromRelative = await family('owner', 'patient-001');
    expect(fromRelative.find((link) => link.relative?.id === 'patient-004')).toMatchObject({ relation: 'HUSBAND', inverse: true });

    // The receptionist works at Karrada only; patient-003 is at Al-Mansour.
    const outside = (await family('reception', 'patient-001')).find((link) => link.relation === 'BROTHER');
    expect(outside).toMatchObject({ relative: null, relativeBranchName: 'Al-Mansour', relativeFileNumber: 3 });
  });

  it.each([
    ['the patient themselves', 'patient-002', 'patient-002', 'VALIDATION'],
    ['an existing link made from the other side', 'patient-001', 'patient-004', 'CONFLICT'],
    ['a relative outside the caller’s branches', 'patient-002', 'patient-003', 'NOT_FOUND'],
  ])('refuses linking %s', async (_, patientId, relativeId, code) => {
    const answer = await ask('reception', ADD_FAMILY, { input: { patientId, relativeId, relation: 'SON', isPrimary: false } });
    expect(codeOf(answer)).toBe(code);
    if (code === 'VALIDATION') expect(answer.errors![0].extensions.field).toBe('relativeId');
  });

  it('refuses a user who may not edit patients', async () => {
    const answer = await ask('assistant', ADD_FAMILY, { input: { patientId: 'patient-002', relativeId: 'patient-006', relation: 'SISTER', isPrimary: false } });
    expect(codeOf(answer)).toBe('FORBIDDEN');
  });

  it('adds and removes a link, logging both patients each time', async () => {
    const added = await ask<{ addPatientFamily: { id: string } }>('reception', ADD_FAMILY, {
      input: { patientId: 'patient-002', relativeId: 'patient-006', relation: 'SISTER', isPrimary: false },
    });
    const linkId = added.data!.addPatientFamily.id;
    expect((await family('reception', 'patient-006')).find((link) => link.id === linkId)).toMatchObject({ inverse: true, relation: 'SISTER' });
    expect((await ask('reception', REMOVE_FAMILY, { id: linkId })).data).toEqual({ removePatientFamily: true });
    expect((await family('reception', 'patient-002')).map((link) => link.id)).not.toContain(linkId);

    for (const [patientId, other] of [['patient-002', 'patient-006'], ['patient-006', 'patient-002']]) {
      const [removed, made] = (await logs(patientId)).items;
      expect(made).toMatchObject({ action: 'UPDATE', userId: 'user-reception', actorName: expect.any(String) });
      expect(made.changes.familyLink).toMatchObject({ from: null, to: { patientId: other, relation: 'SISTER' } });
      expect(removed.changes.familyLink).toMatchObject({ from: { patientId: other }, to: null });
    }
    expect(codeOf(await ask('reception', REMOVE_FAMILY, { id: linkId }))).toBe('NOT_FOUND');
  });
});

describe('change log', () => {
  it.each([
    ['reception', { entityType: 'Patient', entityId: 'patient-001' }, 'FORBIDDEN'],
    ['owner', { entityType: 'Invoice', entityId: 'patient-001' }, 'VALIDATION'],
    ['owner', { entityType: 'Patient', entityId: 'patient-999' }, 'NOT_FOUND'],
  ])('answers %s asking for %o with %s', async (user, filter, code) => {
    expect(codeOf(await ask(user, LOGS, { filter }))).toBe(code);
  });

  it('pages newest first', async () => {
    const all = await logs('patient-001');
    const second = await ask<{ userActions: { items: LogItem[]; page: number } }>('owner', LOGS, {
      filter: { entityType: 'Patient', entityId: 'patient-001' }, page: { page: 2, pageSize: 1 },
    });
    expect(all.total).toBeGreaterThanOrEqual(2);
    expect(second.data!.userActions.items).toEqual([all.items[1]]);
  });
});

describe('header actions', () => {
  it('disables and enables a patient with status-change log entries, and refuses a user without editing rights', async () => {
    expect(codeOf(await ask('assistant', DISABLE, { id: 'patient-011', value: true }))).toBe('FORBIDDEN');
    const disabled = await ask<{ setPatientDisabled: { isDisabled: boolean; disabledAt: string | null } }>('reception', DISABLE, { id: 'patient-011', value: true });
    expect(disabled.data!.setPatientDisabled).toMatchObject({ isDisabled: true, disabledAt: expect.any(String) });
    const enabled = await ask<{ setPatientDisabled: { isDisabled: boolean; disabledAt: string | null } }>('reception', DISABLE, { id: 'patient-011', value: false });
    expect(enabled.data!.setPatientDisabled).toEqual({ id: 'patient-011', isDisabled: false, disabledAt: null });
    const [last, first] = (await logs('patient-011')).items;
    expect([first.changes, last.changes]).toEqual([{ isDisabled: { from: false, to: true } }, { isDisabled: { from: true, to: false } }]);
  });

  it('gives a temporary patient the next free file number', async () => {
    const { data } = await ask<{ assignPatientFileNumber: { fileNumber: number } }>('owner', FILE_NUMBER, { id: 'patient-030' });
    const highest = h.server.services.db.prepare("SELECT MAX(file_number) AS n FROM patients WHERE id <> 'patient-030'").get() as { n: number };
    expect(data!.assignPatientFileNumber.fileNumber).toBe(highest.n + 1);
    expect(codeOf(await ask('reception', FILE_NUMBER, { id: 'patient-038' }))).toBe('FORBIDDEN');

    // The new number finds the patient in the directory's search.
    const search = `query Patients($filter: PatientFilter) { patients(filter: $filter) { items { id } } }`;
    const found = await ask<{ patients: { items: { id: string }[] } }>('owner', search, { filter: { search: String(highest.n + 1) } });
    expect(found.data!.patients.items.map((patient) => patient.id)).toContain('patient-030');
  });

  it('refuses a file number for a pending registration', async () => {
    h.server.services.db.prepare("UPDATE patients SET is_pending = 1 WHERE id = 'patient-038'").run();
    expect(codeOf(await ask('owner', FILE_NUMBER, { id: 'patient-038' }))).toBe('VALIDATION');
  });

  it('moves a patient to the recycle bin only with the right and the clinic setting', async () => {
    expect(codeOf(await ask('reception', DELETE, { id: 'patient-015' }))).toBe('FORBIDDEN');
    h.server.services.db.prepare('UPDATE companies SET allow_delete = 0').run();
    expect(codeOf(await ask('owner', DELETE, { id: 'patient-015' }))).toBe('FORBIDDEN');
    h.server.services.db.prepare('UPDATE companies SET allow_delete = 1').run();
    expect((await ask('owner', DELETE, { id: 'patient-015' })).data).toEqual({ deletePatient: true });
    expect(codeOf(await ask('owner', PATIENT, { id: 'patient-015' }))).toBe('NOT_FOUND');
    const row = h.server.services.db.prepare("SELECT action FROM user_actions WHERE entity_id = 'patient-015' ORDER BY id DESC").get();
    expect(row).toEqual({ action: 'DELETE' });
  });
});

describe('timeline', () => {
  let nextNumber = 9000;
  const insertInvoices = (patientId: string, instants: string[]) => {
    const insert = h.server.services.db.prepare(
      `INSERT OR IGNORE INTO invoices (id, company_id, branch_id, patient_id, number, issued_at, created_by, created_at)
       VALUES (?, 'company-demo', 'branch-karrada', ?, ?, ?, 'user-reception', ?)`,
    );
    instants.forEach((at, index) => insert.run(`invoice-t-${patientId}-${index}`, patientId, nextNumber++, at, at));
  };

  it('pages newest first with a cursor, without skipping or repeating entries that share an instant', async () => {
    insertInvoices('patient-028', ['2026-03-01T10:00:00.000Z', '2026-03-02T10:00:00.000Z', '2026-03-02T10:00:00.000Z', '2026-03-03T10:00:00.000Z', '2026-02-01T10:00:00.000Z']);
    const seen: Entry[] = [];
    let before: string | null = null;
    do {
      const answer: Answer<{ patientTimeline: { entries: Entry[]; nextCursor: string | null } }> = await ask('owner', TIMELINE, { patientId: 'patient-028', limit: 2, before });
      seen.push(...answer.data!.patientTimeline.entries);
      before = answer.data!.patientTimeline.nextCursor;
    } while (before);
    const mine = seen.filter((entry) => entry.id.startsWith('invoice-t-'));
    expect(new Set(seen.map((entry) => entry.id)).size).toBe(seen.length);
    expect(mine).toHaveLength(5);
    expect(seen.map((entry) => entry.occurredAt)).toEqual([...seen.map((entry) => entry.occurredAt)].sort().reverse());
  });

  it.each([
    // The dentist may not see invoices on the timeline.
    ['dentist', null, 0],
    ['reception', null, 1],
    ['reception', ['APPOINTMENT'], 0],
    ['owner', ['INVOICE'], 1],
  ])('shows %s asking for kinds %o the invoices they may see', async (user, kinds, count) => {
    insertInvoices('patient-026', ['2026-04-01T10:00:00.000Z']);
    const { data } = await ask<{ patientTimeline: { entries: Entry[] } }>(user, TIMELINE, { patientId: 'patient-026', kinds });
    expect(data!.patientTimeline.entries.filter((entry) => entry.id.startsWith('invoice-t-'))).toHaveLength(count);
  });

  it.each([[{ limit: 0 }, 'limit'], [{ limit: 101 }, 'limit'], [{ before: 'not-a-cursor' }, 'before']])('refuses %o', async (variables, field) => {
    const answer = await ask('owner', TIMELINE, { patientId: 'patient-001', ...variables });
    expect(codeOf(answer)).toBe('VALIDATION');
    expect(answer.errors![0].extensions.field).toBe(field);
  });
});

describe('summary and registration', () => {
  it('raises the recall date as an alert and as the next recall', async () => {
    h.server.services.db.prepare("UPDATE patients SET due_date = '2026-05-04', due_note = 'Cleaning' WHERE id = 'patient-007'").run();
    const summary = await ask<{ patientSummary: { alerts: unknown[] } }>('owner', SUMMARY, { patientId: 'patient-007' });
    expect(summary.data!.patientSummary.alerts).toEqual([{ kind: 'DUE_DATE', count: 1, at: '2026-05-04', labels: ['Cleaning'] }]);
    const patient = await ask<{ patient: { nextRecallDueOn: string } }>('owner', PATIENT, { id: 'patient-007' });
    expect(patient.data!.patient.nextRecallDueOn).toBe('2026-05-04');
  });

  it('answers the registration record of a patient who registered online, and none for others', async () => {
    h.server.services.db
      .prepare("INSERT INTO patient_self_registrations (patient_id, registered_at, link_kind) VALUES ('patient-012', '2026-01-01T00:00:00Z', 'PATIENT_LINK')")
      .run();
    const registered = await ask<{ patient: { selfRegistration: unknown } }>('owner', PATIENT, { id: 'patient-012' });
    expect(registered.data!.patient.selfRegistration).toEqual({ linkKind: 'PATIENT_LINK' });
    const walkIn = await ask<{ patient: { selfRegistration: unknown } }>('owner', PATIENT, { id: 'patient-010' });
    expect(walkIn.data!.patient.selfRegistration).toBeNull();
  });
});

describe('patient events', () => {
  const EVENTS = 'subscription PatientEvents($patientId: ID!) { patientEvents(patientId: $patientId) { kind patientId } }';

  it('tells a subscriber when the record changes, and refuses a patient outside the caller’s view', async () => {
    const client = await LiveClient.connected(h.url, tokens.reception);
    const refused = client.subscribe(EVENTS, { patientId: 'patient-003' });
    const refusal = await client.next((m) => m.id === refused);
    expect(refusal.type).toBe('error');

    const id = client.subscribe(EVENTS, { patientId: 'patient-017' });
    while (h.server.services.live.subscriberCount('patientEvents:patient-017') < 1) await new Promise((resolve) => setTimeout(resolve, 5));
    await ask('reception', DISABLE, { id: 'patient-017', value: true });
    const event = await client.next((m) => m.id === id && m.type === 'next');
    expect(event.payload).toEqual({ data: { patientEvents: { kind: 'UPDATED', patientId: 'patient-017' } } });
    client.close();
  });
});
