import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type GqlAnswer, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

const FINDING = `id patientId tooth parts batchId notes recordedAt resolvedAt conditionId doctorId appointmentId
  condition { id name nameAr code toothEffect } doctor { id name }`;
const NOTE = 'id patientId tooth body url starred doctorId appointmentId doctor { id }';
const CANAL = 'id patientId tooth referencePoints doctorId appointmentId canals { name workingLengthMm referencePoint }';

const CHART = `query PatientChart($patientId: ID!) {
  patientChart(patientId: $patientId) {
    patientId dentition effectiveDentition primaryTeeth childTeethEnabled operations { id }
    findings { id tooth parts toothEffect conditionId conditionName conditionNameAr batchId accessible doctor { id } }
  }
}`;
const HISTORY = `query ToothHistory($patientId: ID!, $tooth: Int!) {
  toothHistory(patientId: $patientId, tooth: $tooth) {
    tooth findings { ${FINDING} } operations { id } notes { ${NOTE} } canals { ${CANAL} } xrays { id }
  }
}`;
const RECORD = `mutation RecordFindings($input: RecordFindingsInput!) { recordFindings(input: $input) { ${FINDING} } }`;
const UPDATE = `mutation UpdateFinding($id: ID!, $input: FindingUpdateInput!) { updateFinding(id: $id, input: $input) { ${FINDING} } }`;
const RESOLVE = `mutation ResolveFinding($id: ID!, $resolved: Boolean!) { resolveFinding(id: $id, resolved: $resolved) { id resolvedAt } }`;
const DELETE_FINDING = 'mutation DeleteFinding($id: ID!) { deleteFinding(id: $id) }';
const DENTITION = `mutation SetPatientDentition($patientId: ID!, $dentition: Dentition, $primaryTeeth: [Int!]!) {
  setPatientDentition(patientId: $patientId, dentition: $dentition, primaryTeeth: $primaryTeeth) {
    patientId dentition effectiveDentition primaryTeeth findings { id }
  }
}`;
const CREATE_NOTE = `mutation CreateNote($input: NoteInput!) { createNote(input: $input) { ${NOTE} } }`;
const UPDATE_NOTE = `mutation UpdateNote($id: ID!, $input: NoteUpdateInput!) { updateNote(id: $id, input: $input) { ${NOTE} } }`;
const STAR_NOTE = 'mutation SetNoteStarred($id: ID!, $starred: Boolean!) { setNoteStarred(id: $id, starred: $starred) { id starred } }';
const DELETE_NOTE = 'mutation DeleteNote($id: ID!) { deleteNote(id: $id) }';
const CANALS = `query ToothCanals($patientId: ID!, $tooth: Int) { canalRecords(patientId: $patientId, tooth: $tooth) { ${CANAL} } }`;
const CREATE_CANALS = `mutation CreateCanalRecord($input: CanalRecordInput!) { createCanalRecord(input: $input) { ${CANAL} } }`;
const UPDATE_CANALS = `mutation UpdateCanalRecord($id: ID!, $input: CanalRecordUpdateInput!) { updateCanalRecord(id: $id, input: $input) { ${CANAL} } }`;
const LINK_CANALS = `mutation UpdateCanalsAppointment($ids: [ID!]!, $appointmentId: ID) {
  updateCanalsAppointment(ids: $ids, appointmentId: $appointmentId) { id appointmentId }
}`;
const CATALOGUE = 'query ConditionCatalogue { conditionGroups { id name nameAr conditions { id name nameAr code toothEffect } } }';
const GLOBALS = 'query GlobalConditions($search: String) { globalConditions(search: $search) { id name nameAr code toothEffect } }';
const ADD_GLOBAL = `mutation AddGlobalCondition($globalConditionId: ID!, $groupId: ID!) {
  addGlobalCondition(globalConditionId: $globalConditionId, groupId: $groupId) { id groupId name toothEffect }
}`;
const TEMPLATES = 'query NoteTemplatePicker { noteTemplateGroups { id name templates { id name body } } }';

// Answers are read loosely: each test states the shape it expects.
type Data = Record<string, any>;

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  for (const user of ['owner', 'dentist', 'reception', 'trainee']) tokens[user] = await signedIn(h, user);
});
afterAll(() => h.close());

function as(user: string, query: string, variables: Record<string, unknown> = {}): Promise<GqlAnswer<Data>> {
  return h.gql<Data>(query, variables, tokens[user]);
}

async function ok(user: string, query: string, variables: Record<string, unknown> = {}): Promise<Data> {
  const answer = await as(user, query, variables);
  expect(answer.errors).toBeUndefined();
  return answer.data!;
}

/** Runs the write and answers the chart events it published for the patient. */
async function eventsOf(patientId: string, write: () => Promise<unknown>): Promise<unknown[]> {
  const events: unknown[] = [];
  const iterator = h.server.services.live.subscribe(`patientChartEvents:${patientId}`);
  const pump = (async () => {
    for (let next = await iterator.next(); !next.done; next = await iterator.next()) events.push(next.value);
  })();
  await write();
  await iterator.return!();
  await pump;
  return events;
}

function logCount(entityId: string): number {
  return (h.server.services.db.prepare('SELECT COUNT(*) AS n FROM user_actions WHERE entity_id = ?').get(entityId) as { n: number }).n;
}

describe('the chart', () => {
  it('draws the unresolved findings and the stored mixed dentition', async () => {
    const adult = (await ok('dentist', CHART, { patientId: 'patient-001' })).patientChart;
    expect(adult).toMatchObject({ dentition: null, effectiveDentition: 'ADULT', primaryTeeth: [], childTeethEnabled: true, operations: [] });
    expect(adult.findings.map((f: Data) => [f.tooth, f.toothEffect])).toEqual([[16, 'CARIES'], [26, 'CARIES'], [38, 'MISSING'], [46, 'PERIAPICAL_LESION']]);
    expect(adult.findings[0]).toMatchObject({ parts: ['m', 'o'], conditionName: 'Caries', conditionNameAr: 'تسوس', accessible: true, doctor: { id: 'user-dentist' } });
    const child = (await ok('dentist', CHART, { patientId: 'patient-011' })).patientChart;
    expect(child).toMatchObject({ dentition: 'MIXED', effectiveDentition: 'MIXED' });
    expect(child.primaryTeeth).toContain(54);
  });

  it('follows the age until a dentition is stored, and keeps primary teeth only for a mixed one', async () => {
    const { db, clock } = h.server.services;
    const year = new Date(clock.now()).getUTCFullYear();
    db.prepare("UPDATE patients SET birth_date = ? WHERE id = 'patient-003'").run(`${year - 9}-01-01`);
    expect((await ok('owner', CHART, { patientId: 'patient-003' })).patientChart).toMatchObject({ dentition: null, effectiveDentition: 'MIXED' });

    const events = await eventsOf('patient-003', async () => {
      const child = await ok('owner', DENTITION, { patientId: 'patient-003', dentition: 'CHILD', primaryTeeth: [55] });
      expect(child.setPatientDentition).toMatchObject({ dentition: 'CHILD', effectiveDentition: 'CHILD', primaryTeeth: [] });
      const mixed = await ok('owner', DENTITION, { patientId: 'patient-003', dentition: 'MIXED', primaryTeeth: [75, 55, 55] });
      expect(mixed.setPatientDentition.primaryTeeth).toEqual([55, 75]);
      const byAge = await ok('owner', DENTITION, { patientId: 'patient-003', dentition: null, primaryTeeth: [] });
      expect(byAge.setPatientDentition).toMatchObject({ dentition: null, effectiveDentition: 'MIXED' });
    });
    expect(events).toEqual(Array(3).fill({ kind: 'UPDATED', entity: 'DENTITION', id: 'patient-003' }));

    const permanent = await as('owner', DENTITION, { patientId: 'patient-003', dentition: 'MIXED', primaryTeeth: [55, 16] });
    expect(permanent.errors?.[0].extensions).toMatchObject({ code: 'VALIDATION', field: 'primaryTeeth', index: 1, reason: 'INVALID_TOOTH' });
  });

  it('answers the dentition mutation with the chart findings, not an empty list', async () => {
    const answer = await ok('dentist', DENTITION, { patientId: 'patient-001', dentition: 'ADULT', primaryTeeth: [] });
    expect(answer.setPatientDentition.findings).toHaveLength(4);
  });
});

describe('findings', () => {
  it('records one finding per tooth in one batch, drawn on the chart and in each tooth history', async () => {
    let recorded: Data[] = [];
    const events = await eventsOf('patient-004', async () => {
      recorded = (
        await ok('owner', RECORD, {
          input: {
            patientId: 'patient-004', conditionId: 'condition-caries', notes: '  deep  ', appointmentId: 'appointment-9',
            teeth: [{ tooth: 26, parts: ['o', 'm'] }, { tooth: 36, parts: [] }, { tooth: 85, parts: ['d'] }],
          },
        })
      ).recordFindings;
    });
    expect(recorded.map((f) => [f.tooth, f.parts])).toEqual([[26, ['m', 'o']], [36, []], [85, ['d']]]);
    expect(new Set(recorded.map((f) => f.batchId)).size).toBe(1);
    expect(recorded[0]).toMatchObject({ notes: 'deep', doctorId: 'user-owner', appointmentId: 'appointment-9', condition: { toothEffect: 'CARIES' } });
    expect(events).toEqual(recorded.map((f) => ({ kind: 'CREATED', entity: 'FINDING', id: f.id })));

    const chart = (await ok('owner', CHART, { patientId: 'patient-004' })).patientChart;
    expect(chart.findings.map((f: Data) => f.id)).toEqual(recorded.map((f) => f.id));
    for (const finding of recorded) {
      const history = (await ok('owner', HISTORY, { patientId: 'patient-004', tooth: finding.tooth })).toothHistory;
      expect(history.findings.map((f: Data) => f.id)).toEqual([finding.id]);
    }
  });

  it.each([
    ['a part the tooth lacks', { teeth: [{ tooth: 11, parts: ['o'] }, { tooth: 12, parts: ['r2'] }] }, { field: 'teeth', index: 1, reason: 'INVALID_PART' }],
    ['a tooth off the chart', { teeth: [{ tooth: 59, parts: [] }] }, { field: 'teeth', index: 0, reason: 'INVALID_TOOTH' }],
    ['a condition of no catalogue', { conditionId: 'condition-nope' }, { field: 'conditionId' }],
    ['a doctor who is not one', { doctorId: 'user-reception' }, { field: 'doctorId' }],
    ['notes over 2000 characters', { notes: 'x'.repeat(2001) }, { field: 'notes' }],
  ])('refuses %s, naming the field, and writes nothing', async (_, change, expected) => {
    const input = { patientId: 'patient-005', conditionId: 'condition-caries', teeth: [{ tooth: 11, parts: [] }], ...change };
    const answer = await as('owner', RECORD, { input });
    expect(answer.errors?.[0].extensions).toMatchObject({ code: 'VALIDATION', ...expected });
    expect((await ok('owner', CHART, { patientId: 'patient-005' })).patientChart.findings).toEqual([]);
  });

  it('records for another doctor of the clinic when named', async () => {
    const input = { patientId: 'patient-005', conditionId: 'condition-watch', doctorId: 'user-dentist', teeth: [{ tooth: 21, parts: [] }] };
    expect((await ok('owner', RECORD, { input })).recordFindings[0].doctor).toEqual({ id: 'user-dentist', name: expect.any(String) });
  });

  it('updates only what changed, and an edit that changes nothing writes nothing', async () => {
    const input = { patientId: 'patient-006', conditionId: 'condition-caries', notes: 'first', teeth: [{ tooth: 16, parts: ['o'] }] };
    const [finding] = (await ok('owner', RECORD, { input })).recordFindings;
    const events = await eventsOf('patient-006', async () => {
      const updated = (await ok('owner', UPDATE, { id: finding.id, input: { parts: ['r3', 'b'], notes: '  ' } })).updateFinding;
      expect(updated).toMatchObject({ parts: ['b', 'r3'], notes: null, conditionId: 'condition-caries', doctorId: 'user-owner' });
      const logged = logCount(finding.id);
      await ok('owner', UPDATE, { id: finding.id, input: { parts: ['b', 'r3'], conditionId: 'condition-caries' } });
      expect(logCount(finding.id)).toBe(logged);
    });
    expect(events).toEqual([{ kind: 'UPDATED', entity: 'FINDING', id: finding.id }]);
    const wrong = await as('owner', UPDATE, { id: finding.id, input: { parts: ['o', 'o'] } });
    expect(wrong.errors?.[0].extensions).toMatchObject({ code: 'VALIDATION', field: 'parts', reason: 'DUPLICATE_PART' });
  });

  it('takes a resolved finding off the chart, keeps it in the history, and puts it back', async () => {
    const input = { patientId: 'patient-007', conditionId: 'condition-fracture', teeth: [{ tooth: 11, parts: [] }] };
    const [finding] = (await ok('owner', RECORD, { input })).recordFindings;
    const resolved = (await ok('owner', RESOLVE, { id: finding.id, resolved: true })).resolveFinding;
    expect(resolved.resolvedAt).not.toBeNull();
    expect((await ok('owner', CHART, { patientId: 'patient-007' })).patientChart.findings).toEqual([]);
    const history = (await ok('owner', HISTORY, { patientId: 'patient-007', tooth: 11 })).toothHistory;
    expect(history.findings).toMatchObject([{ id: finding.id, resolvedAt: resolved.resolvedAt }]);
    await ok('owner', RESOLVE, { id: finding.id, resolved: false });
    expect((await ok('owner', CHART, { patientId: 'patient-007' })).patientChart.findings.map((f: Data) => f.id)).toEqual([finding.id]);
  });

  it('deletes only while the clinic allows deleting', async () => {
    const input = { patientId: 'patient-008', conditionId: 'condition-mobility', teeth: [{ tooth: 31, parts: [] }] };
    const [finding] = (await ok('owner', RECORD, { input })).recordFindings;
    const { db } = h.server.services;
    db.prepare("UPDATE companies SET allow_delete = 0 WHERE id = 'company-demo'").run();
    expect(codeOf(await as('owner', DELETE_FINDING, { id: finding.id }))).toBe('DELETE_DISABLED');
    db.prepare("UPDATE companies SET allow_delete = 1 WHERE id = 'company-demo'").run();
    const events = await eventsOf('patient-008', () => ok('owner', DELETE_FINDING, { id: finding.id }));
    expect(events).toEqual([{ kind: 'DELETED', entity: 'FINDING', id: finding.id }]);
    expect(codeOf(await as('owner', RESOLVE, { id: finding.id, resolved: true }))).toBe('NOT_FOUND');
  });
});

describe('who may do what', () => {
  // The demo dentists may record findings, notes and canals; this group of tests takes those rights away for a while.
  const WITHHELD = ['ADD_CONDITIONS', 'DELETE_NOTES', 'CREATE_NEW_CANAL'];
  beforeAll(() => {
    const withhold = h.server.services.db.prepare("DELETE FROM group_permissions WHERE group_id = 'group-dentists' AND permission = ?");
    for (const name of WITHHELD) withhold.run(name);
  });
  afterAll(() => {
    const restore = h.server.services.db.prepare("INSERT INTO group_permissions (group_id, permission) VALUES ('group-dentists', ?)");
    for (const name of WITHHELD) restore.run(name);
  });

  it.each([
    ['reception views the chart', 'reception', CHART, { patientId: 'patient-001' }, 'FORBIDDEN'],
    ['the trainee views the chart', 'trainee', CHART, { patientId: 'patient-001' }, 'FORBIDDEN'],
    ['a dentist without ADD_CONDITIONS records', 'dentist', RECORD, { input: { patientId: 'patient-001', conditionId: 'condition-caries', teeth: [{ tooth: 11, parts: [] }] } }, 'FORBIDDEN'],
    ['a dentist without DELETE_NOTES deletes a note', 'dentist', DELETE_NOTE, { id: 'note-001' }, 'FORBIDDEN'],
    ['a dentist without CREATE_NEW_CANAL records canals', 'dentist', CREATE_CANALS, { input: { patientId: 'patient-001', tooth: 11, canals: [{ name: 'B', workingLengthMm: 20 }] } }, 'FORBIDDEN'],
    ['a dentist without ADD_NEW_CONDITION_ITEM searches shared conditions', 'dentist', GLOBALS, {}, 'FORBIDDEN'],
    ['the owner opens an unknown patient', 'owner', CHART, { patientId: 'patient-999' }, 'NOT_FOUND'],
    ['the owner opens an unknown finding', 'owner', UPDATE, { id: 'finding-999', input: { notes: 'x' } }, 'NOT_FOUND'],
  ])('%s: %s', async (_, user, query, variables, code) => {
    expect(codeOf(await as(user, query, variables))).toBe(code);
  });

  it('hides the chart of a patient in the recycle bin', async () => {
    h.server.services.db.prepare("UPDATE patients SET deleted_at = '2026-01-10T00:00:00.000Z' WHERE id = 'patient-040'").run();
    expect(codeOf(await as('owner', CHART, { patientId: 'patient-040' }))).toBe('NOT_FOUND');
    expect(codeOf(await as('owner', HISTORY, { patientId: 'patient-040', tooth: 11 }))).toBe('NOT_FOUND');
  });
});

describe('tooth notes', () => {
  it.each([
    ['a blank body', { body: '   ' }, 'body'],
    ['a link that is not http or https', { url: 'javascript:alert(1)' }, 'url'],
    ['a tooth off the chart', { tooth: 49 }, 'tooth'],
  ])('refuses %s', async (_, change, field) => {
    const answer = await as('dentist', CREATE_NOTE, { input: { patientId: 'patient-009', body: 'Note', ...change } });
    expect(answer.errors?.[0].extensions).toMatchObject({ code: 'VALIDATION', field });
  });

  it('writes a trimmed note, edits only what changed, stars it, and lists it in the tooth history', async () => {
    const input = { patientId: 'patient-009', tooth: 24, body: '  Sensitive to cold  ', url: 'https://example.test/scan', starred: false };
    const note = (await ok('dentist', CREATE_NOTE, { input })).createNote;
    expect(note).toMatchObject({ body: 'Sensitive to cold', url: 'https://example.test/scan', starred: false, doctorId: 'user-dentist' });
    const edited = (await ok('dentist', UPDATE_NOTE, { id: note.id, input: { url: null, body: 'Sensitive to cold and sweets' } })).updateNote;
    expect(edited).toMatchObject({ url: null, body: 'Sensitive to cold and sweets', starred: false, doctorId: 'user-dentist' });
    const events = await eventsOf('patient-009', () => ok('dentist', STAR_NOTE, { id: note.id, starred: true }));
    expect(events).toEqual([{ kind: 'UPDATED', entity: 'NOTE', id: note.id }]);
    const history = (await ok('dentist', HISTORY, { patientId: 'patient-009', tooth: 24 })).toothHistory;
    expect(history.notes).toMatchObject([{ id: note.id, starred: true }]);
    const deleted = await eventsOf('patient-009', () => ok('owner', DELETE_NOTE, { id: note.id }));
    expect(deleted).toEqual([{ kind: 'DELETED', entity: 'NOTE', id: note.id }]);
  });

  it('offers the clinic note templates by group', async () => {
    const groups = (await ok('dentist', TEMPLATES)).noteTemplateGroups;
    expect(groups.length).toBeGreaterThanOrEqual(2);
    expect(groups.every((group: Data) => group.templates.length > 0 && group.templates.every((t: Data) => t.body))).toBe(true);
  });
});

describe('canal records', () => {
  it.each([
    ['a canal the tooth type lacks', 11, [{ name: 'MB', workingLengthMm: 20 }], { index: 0, reason: 'INVALID_CANAL' }],
    ['a length over 40 mm', 16, [{ name: 'P', workingLengthMm: 40.05 }], { index: 0 }],
    ['no canals', 16, [], {}],
  ])('refuses %s', async (_, tooth, canals, expected) => {
    const answer = await as('owner', CREATE_CANALS, { input: { patientId: 'patient-010', tooth, canals } });
    expect(answer.errors?.[0].extensions).toMatchObject({ code: 'VALIDATION', field: 'canals', ...expected });
  });

  it('records canals, skips an edit with the same canals, and links records to an appointment', async () => {
    const canals = [{ name: 'B', workingLengthMm: 21, referencePoint: ' Buccal cusp ' }, { name: 'P', workingLengthMm: 40 }];
    const record = (await ok('owner', CREATE_CANALS, { input: { patientId: 'patient-010', tooth: 14, canals, referencePoints: 'Cusps' } })).createCanalRecord;
    expect(record.canals).toEqual([
      { name: 'B', workingLengthMm: 21, referencePoint: 'Buccal cusp' },
      { name: 'P', workingLengthMm: 40, referencePoint: null },
    ]);
    const same = await eventsOf('patient-010', () => ok('owner', UPDATE_CANALS, { id: record.id, input: { canals: record.canals } }));
    expect(same).toEqual([]);
    const changed = (await ok('owner', UPDATE_CANALS, { id: record.id, input: { canals: [{ name: 'P', workingLengthMm: 19.5 }] } })).updateCanalRecord;
    expect(changed).toMatchObject({ canals: [{ name: 'P', workingLengthMm: 19.5 }], referencePoints: 'Cusps' });

    const linked = (await ok('owner', LINK_CANALS, { ids: [record.id], appointmentId: 'appointment-3' })).updateCanalsAppointment;
    expect(linked).toEqual([{ id: record.id, appointmentId: 'appointment-3' }]);
    const unlinked = (await ok('owner', LINK_CANALS, { ids: [record.id], appointmentId: null })).updateCanalsAppointment;
    expect(unlinked).toEqual([{ id: record.id, appointmentId: null }]);

    expect((await ok('dentist', CANALS, { patientId: 'patient-010', tooth: 14 })).canalRecords.map((r: Data) => r.id)).toEqual([record.id]);
    expect((await ok('dentist', CANALS, { patientId: 'patient-010', tooth: 15 })).canalRecords).toEqual([]);
    expect((await ok('dentist', HISTORY, { patientId: 'patient-010', tooth: 14 })).toothHistory.canals.map((r: Data) => r.id)).toEqual([record.id]);
  });
});

describe('the condition catalogue', () => {
  it('covers every finding effect, with Arabic names', async () => {
    const groups = (await ok('dentist', CATALOGUE)).conditionGroups;
    const conditions = groups.flatMap((group: Data) => group.conditions);
    const effects = new Set(conditions.map((condition: Data) => condition.toothEffect));
    for (const effect of ['CARIES', 'MISSING', 'FRACTURE', 'WATCH', 'MOBILITY', 'PERIAPICAL_LESION', 'IMPACTED']) expect(effects).toContain(effect);
    expect(conditions.every((condition: Data) => /[\u0600-\u06FF]/.test(condition.nameAr))).toBe(true);
  });

  it('copies a shared condition once into a group, after which it is no longer offered', async () => {
    const found = (await ok('owner', GLOBALS, { search: 'المينا' })).globalConditions;
    expect(found.length).toBeGreaterThan(0);
    const [first] = found;
    const added = (await ok('owner', ADD_GLOBAL, { globalConditionId: first.id, groupId: 'condition-group-watch' })).addGlobalCondition;
    expect(added).toMatchObject({ groupId: 'condition-group-watch', name: first.name, toothEffect: first.toothEffect });
    expect((await ok('owner', GLOBALS, {})).globalConditions.map((g: Data) => g.id)).not.toContain(first.id);
    expect(codeOf(await as('owner', ADD_GLOBAL, { globalConditionId: first.id, groupId: 'condition-group-watch' }))).toBe('CONFLICT');
    const recorded = await ok('owner', RECORD, { input: { patientId: 'patient-012', conditionId: added.id, teeth: [{ tooth: 11, parts: [] }] } });
    expect(recorded.recordFindings[0].condition.id).toBe(added.id);
  });

  it('refuses a search over 100 characters', async () => {
    expect((await as('owner', GLOBALS, { search: 'x'.repeat(101) })).errors?.[0].extensions).toMatchObject({ code: 'VALIDATION', field: 'search' });
  });
});
