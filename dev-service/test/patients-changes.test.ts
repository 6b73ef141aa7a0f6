import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type Harness } from './harness.js';
import { demoUsers } from './signedIn.js';

const PATIENT = `query Patient($id: ID!) {
  patient(id: $id) { id fileNumber isPending isDisabled dueDate dueNote practitioner { id } tags { id } }
}`;
const MERGES = `query PatientMerges($status: PatientMergeStatus) {
  patientMerges(status: $status) { items { id status source { id displayName } target { id } } total }
}`;
const REQUEST = `mutation RequestPatientMerge($sourceId: ID!, $targetId: ID!) {
  requestPatientMerge(sourceId: $sourceId, targetId: $targetId) { id status }
}`;
const COMPLETE = `mutation CompletePatientMerge($id: ID!) { completePatientMerge(id: $id) { id status } }`;
const CANCEL = `mutation CancelPatientMerge($id: ID!) { cancelPatientMerge(id: $id) { id status } }`;
const BULK_TAGS = `mutation BulkUpdatePatientTags($patientIds: [ID!]!, $add: [ID!]!, $remove: [ID!]!) {
  bulkUpdatePatientTags(patientIds: $patientIds, add: $add, remove: $remove)
}`;
const BULK_PRACTITIONER = `mutation BulkSetPatientPractitioner($patientIds: [ID!]!, $practitionerId: ID) {
  bulkSetPatientPractitioner(patientIds: $patientIds, practitionerId: $practitionerId)
}`;
const BULK_DISABLED = `mutation BulkSetPatientDisabled($patientIds: [ID!]!, $value: Boolean!) {
  bulkSetPatientDisabled(patientIds: $patientIds, value: $value)
}`;
const BULK_DELETE = `mutation BulkDeletePatients($patientIds: [ID!]!) { bulkDeletePatients(patientIds: $patientIds) }`;
const BULK_CONFIRM = `mutation BulkConfirmPatients($patientIds: [ID!]!, $idempotencyKey: String) {
  bulkConfirmPatients(patientIds: $patientIds, idempotencyKey: $idempotencyKey)
}`;
const BULK_DUE = `mutation BulkSetPatientDueDate($patientIds: [ID!]!, $dueDate: String, $dueNote: String) {
  bulkSetPatientDueDate(patientIds: $patientIds, dueDate: $dueDate, dueNote: $dueNote)
}`;
const CONFIRM = `mutation ConfirmPatient($id: ID!) { confirmPatient(id: $id) { id fileNumber isPending } }`;
const REJECT = `mutation RejectPatient($id: ID!) { rejectPatient(id: $id) }`;
const SET_TAGS = `mutation SetPatientTags($patientId: ID!, $tagIds: [ID!]!) { setPatientTags(patientId: $patientId, tagIds: $tagIds) { id tags { id } } }`;
const SET_DUE = `mutation SetPatientDueDate($patientId: ID!, $dueDate: String, $dueNote: String) {
  setPatientDueDate(patientId: $patientId, dueDate: $dueDate, dueNote: $dueNote) { id dueDate dueNote }
}`;

interface PatientView {
  id: string;
  fileNumber: number;
  isPending: boolean;
  isDisabled: boolean;
  dueDate: string | null;
  dueNote: string | null;
  practitioner: { id: string } | null;
  tags: { id: string }[];
}

const NOW = Date.parse('2026-01-14T09:00:00.000Z');

let h: Harness;
const { as, ok, forget } = demoUsers(() => h);
beforeAll(async () => {
  h = await startHarness();
});
afterAll(() => h.close());
// Every test starts from the demo clinic as seeded.
beforeEach(async () => {
  h.server.services.clock.pin(NOW);
  await h.control('POST', 'reset');
  forget();
});


const patient = async (id: string) => ok<PatientView>('owner', PATIENT, { id });
const tagIdsOf = async (id: string) => (await patient(id)).tags.map((tag) => tag.id);

function logEntries(entityId: string): { entity_type: string; action: string; changes: string }[] {
  return h.server.services.db
    .prepare('SELECT entity_type, action, changes FROM user_actions WHERE entity_id = ? ORDER BY id')
    .all(entityId) as { entity_type: string; action: string; changes: string }[];
}

describe('merging patients', () => {
  it('lists the pending merge, refuses a second one for either patient, and cancels', async () => {
    const pending = await ok<{ items: { id: string; source: { id: string }; target: { id: string } }[] }>('owner', MERGES, { status: 'PENDING' });
    expect(pending.items).toMatchObject([{ id: 'merge-001', source: { id: 'patient-044' }, target: { id: 'patient-001' } }]);
    for (const [sourceId, targetId] of [['patient-044', 'patient-001'], ['patient-002', 'patient-001'], ['patient-044', 'patient-003']]) {
      expect(codeOf(await as('owner', REQUEST, { sourceId, targetId }))).toBe('CONFLICT');
    }
    expect(await ok('owner', CANCEL, { id: 'merge-001' })).toEqual({ id: 'merge-001', status: 'CANCELED' });
    expect(codeOf(await as('owner', COMPLETE, { id: 'merge-001' }))).toBe('VALIDATION');
    expect(await ok('owner', REQUEST, { sourceId: 'patient-044', targetId: 'patient-001' })).toMatchObject({ status: 'PENDING' });
  });

  it.each([
    ['the same patient twice', 'patient-002', 'patient-002', 'VALIDATION'],
    ['a registration waiting for approval', 'patient-042', 'patient-028', 'VALIDATION'],
    ['an unknown patient', 'patient-999', 'patient-002', 'NOT_FOUND'],
  ])('refuses to merge %s', async (_, sourceId, targetId, code) => {
    expect(codeOf(await as('owner', REQUEST, { sourceId, targetId }))).toBe(code);
  });

  it('moves tags, the recall date and family links to the kept patient and the other to the recycle bin', async () => {
    await ok('owner', SET_TAGS, { patientId: 'patient-045', tagIds: ['tag-ortho', 'tag-vip'] });
    await ok('owner', SET_DUE, { patientId: 'patient-045', dueDate: '2026-02-01', dueNote: 'Check the bridge' });
    const { db } = h.server.services;
    db.prepare(
      `INSERT INTO patient_family (id, company_id, patient_id, relative_id, relation, created_at)
       VALUES ('family-x', 'company-demo', 'patient-045', 'patient-005', 'BROTHER', '2026-01-10T00:00:00.000Z')`,
    ).run();
    const merge = await ok<{ id: string }>('owner', REQUEST, { sourceId: 'patient-045', targetId: 'patient-010' });
    expect(await ok('owner', COMPLETE, { id: merge.id })).toEqual({ id: merge.id, status: 'COMPLETED' });

    expect(await patient('patient-010')).toMatchObject({
      dueDate: '2026-02-01',
      dueNote: 'Check the bridge',
      tags: [{ id: 'tag-vip' }, { id: 'tag-ortho' }],
    });
    expect(db.prepare("SELECT patient_id FROM patient_family WHERE id = 'family-x'").get()).toEqual({ patient_id: 'patient-010' });
    expect(codeOf(await as('owner', PATIENT, { id: 'patient-045' }))).toBe('NOT_FOUND');
    const done = await ok<{ items: { id: string; source: { id: string; displayName: string } }[] }>('owner', MERGES, { status: 'COMPLETED' });
    expect(done.items).toMatchObject([{ id: merge.id, source: { id: 'patient-045', displayName: 'حسن الربيعى' } }]);
    expect(logEntries(merge.id).map((entry) => entry.action)).toEqual(['CREATE', 'STATUS_CHANGE']);
    expect(logEntries('patient-045').at(-1)).toMatchObject({ entity_type: 'Patient', action: 'DELETE' });
  });

  it('leaves the merge pending when the clinic does not allow moving records to the recycle bin', async () => {
    h.server.services.db.prepare("UPDATE companies SET allow_delete = 0 WHERE id = 'company-demo'").run();
    expect(codeOf(await as('owner', COMPLETE, { id: 'merge-001' }))).toBe('DELETE_DISABLED');
    expect((await ok<{ total: number }>('owner', MERGES, { status: 'PENDING' })).total).toBe(1);
  });
});

describe('bulk changes', () => {
  it('adds and removes tags, counting only the patients that changed and that the caller may see', async () => {
    const change = { add: ['tag-anxious'], remove: ['tag-ortho'] };
    expect(await ok('owner', BULK_TAGS, { patientIds: ['patient-001', 'patient-002', 'patient-999'], ...change })).toBe(2);
    expect(await tagIdsOf('patient-002')).toEqual(['tag-anxious']);
    expect(await ok('owner', BULK_TAGS, { patientIds: ['patient-001', 'patient-002'], ...change })).toBe(0);
    // Reception works in Karrada only: patient 3 is in Al-Mansour.
    expect(await ok('reception', BULK_TAGS, { patientIds: ['patient-003', 'patient-004'], add: ['tag-vip'], remove: [] })).toBe(1);
    expect(await tagIdsOf('patient-003')).toEqual([]);
    expect(JSON.parse(logEntries('patient-002').at(-1)!.changes)).toEqual({ tagIds: { from: ['tag-ortho'], to: ['tag-anxious'] } });
  });

  it('disables and enables, and the disabled list holds the disabled patients', async () => {
    expect(await ok('owner', BULK_DISABLED, { patientIds: ['patient-001', 'patient-002', 'patient-013'], value: true })).toBe(2);
    expect(await patient('patient-001')).toMatchObject({ isDisabled: true });
    const listed = await ok<{ items: { id: string }[] }>('owner', 'query { patients(filter: { status: DISABLED }, page: { pageSize: 200 }) { items { id } } }');
    expect(listed.items.map((item) => item.id)).toContain('patient-001');
    expect(await ok('owner', BULK_DISABLED, { patientIds: ['patient-001', 'patient-004'], value: false })).toBe(1);
    expect(logEntries('patient-002').at(-1)).toMatchObject({ action: 'STATUS_CHANGE' });
  });

  it('sets and clears the practitioner, who must be one of the clinic\'s doctors', async () => {
    expect(await ok('owner', BULK_PRACTITIONER, { patientIds: ['patient-001', 'patient-002', 'patient-003'], practitionerId: 'user-unverified' })).toBe(2);
    expect(await ok('owner', BULK_PRACTITIONER, { patientIds: ['patient-001', 'patient-006'], practitionerId: null })).toBe(1);
    expect(await patient('patient-001')).toMatchObject({ practitioner: null });
    const notDoctor = await as('owner', BULK_PRACTITIONER, { patientIds: ['patient-001'], practitionerId: 'user-reception' });
    expect(codeOf(notDoctor)).toBe('VALIDATION');
  });

  it.each([
    ['a date and a note', '2026-03-01', '  Polish  ', { dueDate: '2026-03-01', dueNote: 'Polish' }],
    ['a blank note as none', '2026-03-01', '   ', { dueDate: '2026-03-01', dueNote: null }],
    ['no date, which clears the note too', null, 'ignored', { dueDate: null, dueNote: null }],
  ])('sets the recall date: %s', async (_, dueDate, dueNote, expected) => {
    expect(await ok('owner', BULK_DUE, { patientIds: ['patient-001', 'patient-002'], dueDate, dueNote })).toBe(2);
    expect(await patient('patient-001')).toMatchObject(expected);
  });

  it.each([
    ['a day that does not exist', { dueDate: '2026-02-30' }, 'dueDate'],
    ['a note over 500 characters', { dueDate: '2026-03-01', dueNote: 'x'.repeat(501) }, 'dueNote'],
  ])('refuses a recall date with %s', async (_, values, field) => {
    const answer = await as('owner', BULK_DUE, { patientIds: ['patient-001'], ...values });
    expect(codeOf(answer)).toBe('VALIDATION');
    expect(answer.errors![0].extensions).toMatchObject({ field });
  });

  it('deletes nothing when one patient has an appointment to come, and counts what it moved to the recycle bin', async () => {
    // Patient 1's next appointment is in January 2027.
    expect(codeOf(await as('owner', BULK_DELETE, { patientIds: ['patient-002', 'patient-001'] }))).toBe('CONFLICT');
    expect(await patient('patient-002')).toMatchObject({ id: 'patient-002' });
    expect(logEntries('patient-002')).toEqual([]);
    expect(await ok('owner', BULK_DELETE, { patientIds: ['patient-002', 'patient-003'] })).toBe(2);
    expect(codeOf(await as('owner', PATIENT, { id: 'patient-002' }))).toBe('NOT_FOUND');
    expect(logEntries('patient-003').at(-1)).toMatchObject({ action: 'DELETE' });
  });

  it('cancels the pending merge of a patient moved to the recycle bin, so the other can be merged again', async () => {
    expect(await ok('owner', BULK_DELETE, { patientIds: ['patient-044'] })).toBe(1);
    const merges = await ok<{ items: { id: string; status: string }[] }>('owner', MERGES, {});
    expect(merges.items).toMatchObject([{ id: 'merge-001', status: 'CANCELED' }]);
    expect(await ok('owner', REQUEST, { sourceId: 'patient-008', targetId: 'patient-001' })).toMatchObject({ status: 'PENDING' });
  });

  it('approves registrations with the next file numbers, once per idempotency key', async () => {
    const variables = { patientIds: ['patient-041', 'patient-042', 'patient-001'], idempotencyKey: 'approve-1' };
    expect(await ok('owner', BULK_CONFIRM, variables)).toBe(2);
    expect(await ok('owner', BULK_CONFIRM, variables)).toBe(2);
    expect(await patient('patient-041')).toMatchObject({ fileNumber: 41, isPending: false });
    expect(await patient('patient-042')).toMatchObject({ fileNumber: 42, isPending: false });
    expect(await ok('owner', CONFIRM, { id: 'patient-043' })).toEqual({ id: 'patient-043', fileNumber: 43, isPending: false });
    expect(codeOf(await as('owner', CONFIRM, { id: 'patient-043' }))).toBe('VALIDATION');
    // The new file number is searchable.
    const found = await ok<{ items: { id: string }[] }>('owner', `query { patients(filter: { search: "43" }) { items { id } } }`);
    expect(found.items[0]).toEqual({ id: 'patient-043' });
  });

  it('rejects a registration into the recycle bin, and only a registration', async () => {
    expect(await ok('reception', REJECT, { id: 'patient-043' })).toBe(true);
    expect(codeOf(await as('owner', PATIENT, { id: 'patient-043' }))).toBe('NOT_FOUND');
    expect(codeOf(await as('owner', REJECT, { id: 'patient-002' }))).toBe('VALIDATION');
  });

  it('refuses more than 500 patients at once', async () => {
    const patientIds = Array.from({ length: 501 }, (_, index) => `patient-${index}`);
    expect(codeOf(await as('owner', BULK_DISABLED, { patientIds, value: true }))).toBe('VALIDATION');
  });
});

describe('who may change patients', () => {
  it.each([
    ['an assistant tagging', 'assistant', BULK_TAGS, { patientIds: ['patient-001'], add: ['tag-vip'], remove: [] }],
    ['an accountant disabling', 'accountant', BULK_DISABLED, { patientIds: ['patient-001'], value: true }],
    ['an assistant setting a recall date', 'assistant', SET_DUE, { patientId: 'patient-001', dueDate: '2026-03-01' }],
    ['a dentist deleting', 'dentist', BULK_DELETE, { patientIds: ['patient-002'] }],
    ['a dentist approving', 'dentist', CONFIRM, { id: 'patient-041' }],
    ['a receptionist asking for a merge, without the delete permission', 'reception', REQUEST, { sourceId: 'patient-044', targetId: 'patient-004' }],
    ['a dentist finishing a merge', 'dentist', COMPLETE, { id: 'merge-001' }],
    ['a trainee, who sees only their own patients, tagging', 'trainee', BULK_TAGS, { patientIds: ['patient-020'], add: ['tag-vip'], remove: [] }],
  ])('refuses %s', async (_, user, query, variables) => {
    expect(codeOf(await as(user, query, variables))).toBe('FORBIDDEN');
    expect(h.server.services.db.prepare("SELECT COUNT(*) AS n FROM user_actions WHERE created_at = ?").get(new Date(NOW).toISOString())).toEqual({ n: 0 });
  });

  it('refuses moving to the recycle bin while the clinic does not allow it', async () => {
    h.server.services.db.prepare("UPDATE companies SET allow_delete = 0 WHERE id = 'company-demo'").run();
    expect(codeOf(await as('owner', BULK_DELETE, { patientIds: ['patient-002'] }))).toBe('DELETE_DISABLED');
    expect(codeOf(await as('owner', REJECT, { id: 'patient-043' }))).toBe('DELETE_DISABLED');
  });
});
