import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { DEMO_PATIENTS } from '../src/seed/demoPatients.js';
import { codeOf, startHarness, type GqlError, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

const PATIENTS = `query Patients($filter: PatientFilter, $sort: PatientSort, $page: PageInput) {
  patients(filter: $filter, sort: $sort, page: $page) {
    items { id displayName firstName lastName firstNameEn lastNameEn fileNumber phone1 gender isPending isDisabled createdAt branch { id name } }
    total page pageSize
  }
}`;

interface PatientItem {
  id: string;
  displayName: string;
  fileNumber: number;
  createdAt: string;
  branch: { id: string; name: string };
}
type PatientsAnswer = { data: { patients: { items: PatientItem[]; total: number; page: number; pageSize: number } } | null; errors?: GqlError[] };

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  for (const user of ['owner', 'reception', 'trainee']) tokens[user] = await signedIn(h, user);
});
afterAll(() => h.close());

function patients(user: string, variables: Record<string, unknown> = {}): Promise<PatientsAnswer> {
  return h.gql(PATIENTS, { page: { pageSize: 200 }, ...variables }, tokens[user]) as Promise<PatientsAnswer>;
}

async function idsFound(search: string, user = 'owner'): Promise<string[]> {
  const answer = await patients(user, { filter: { search } });
  expect(answer.errors).toBeUndefined();
  return answer.data!.patients.items.map((item) => item.id).sort();
}

// Without a status filter the list leaves out disabled patients and registrations waiting for approval.
const LISTED = DEMO_PATIENTS.filter((p) => !p.isDisabled && !p.isPending);

const presentationForms = String.fromCodePoint(0xfe83, 0xfea3, 0xfee4, 0xfeaa);

describe('patients search', () => {
  it.each([
    ['hamza on the alef or not, either way round', 'أحمد', ['patient-001', 'patient-008', 'patient-044']],
    ['the plain alef', 'احمد', ['patient-001', 'patient-008', 'patient-044']],
    ['vowel marks and tatweel', 'أَحْمَـد', ['patient-001', 'patient-008', 'patient-044']],
    ['Arabic presentation forms', presentationForms, ['patient-001', 'patient-008', 'patient-044']],
    ['teh marbuta as heh, alef madda as alef', 'امنه الدليمي', ['patient-014']],
    ['alef maqsura as yeh', 'مصطفي', ['patient-003']],
    ['waw with hamza as waw', 'روي فواد', ['patient-039']],
    ['Latin names in any case and word order', 'ABDULLAH maryam', ['patient-009']],
    ['every word must occur', 'ahmed sarah', []],
    ['part of a phone, with its punctuation', '+964 780-487', ['patient-014']],
    ['SQL wildcards are plain characters', '%', []],
    ['blank text is no search', '   ', LISTED.map((p) => p.id).sort()],
  ])('folds %s', async (_, search, expected) => {
    expect(await idsFound(search)).toEqual(expected);
  });

  it('finds a file number typed in Arabic-Indic digits and lists that patient first', async () => {
    for (const search of ['١٢', '۱۲', '12']) {
      const { items } = (await patients('owner', { filter: { search } })).data!.patients;
      expect(items[0]).toMatchObject({ id: 'patient-012', fileNumber: 12, displayName: 'John Miller' });
    }
  });

  it('gives the Arabic-script name as the display name when there is one, else the Latin one', async () => {
    const items = (await patients('owner')).data!.patients.items;
    const byId = new Map(items.map((item) => [item.id, item]));
    expect(byId.get('patient-001')).toMatchObject({ displayName: 'أحمد الجبوري', firstNameEn: 'Ahmed' });
    expect(byId.get('patient-007')).toMatchObject({ displayName: 'Sarah Thompson', firstName: null, lastName: null });
    expect(byId.get('patient-030')).toMatchObject({ fileNumber: 0, branch: { id: 'branch-karrada', name: 'Karrada' } });
  });
});

describe('patients order', () => {
  it('lists the newest first by default and follows a requested sort', async () => {
    const newest = (await patients('owner')).data!.patients.items.map((item) => item.createdAt);
    expect(newest).toEqual([...newest].sort().reverse());
    const byFile = await patients('owner', { sort: { field: 'FILE_NUMBER', direction: 'DESC' }, page: { pageSize: 3 } });
    expect(byFile.data!.patients.items.map((item) => item.fileNumber)).toEqual([40, 39, 38]);
    const byName = await patients('owner', { sort: { field: 'NAME' }, page: { pageSize: 2 } });
    expect(byName.data!.patients.items.map((item) => item.displayName)).toEqual(['Daniel Novak', 'Emily Carter']);
  });
});

describe('who sees which patients', () => {
  const inBranch = (branchId: string) => LISTED.filter((p) => p.branchId === branchId).map((p) => p.id).sort();

  it.each([
    ['the owner, in both branches', 'owner', undefined, LISTED.map((p) => p.id).sort()],
    ['the owner, one branch asked for', 'owner', 'branch-mansour', inBranch('branch-mansour')],
    ['reception, whose only branch is Karrada', 'reception', undefined, inBranch('branch-karrada')],
    ['reception, asking for a branch that is not theirs', 'reception', 'branch-mansour', []],
    ['the trainee: only the two they registered, with no branch of their own', 'trainee', undefined, ['patient-020', 'patient-030']],
  ])('%s', async (_, user, branchId, expected) => {
    const answer = await patients(user, { filter: branchId ? { branchId } : {} });
    expect(answer.errors).toBeUndefined();
    expect(answer.data!.patients.items.map((item) => item.id).sort()).toEqual(expected);
    expect(answer.data!.patients.total).toBe(expected.length);
  });

  it('refuses a caller without either patient permission, and one not signed in', async () => {
    const { db } = h.server.services;
    const revoke = db.prepare("DELETE FROM group_permissions WHERE group_id = 'group-trainees' AND permission = ?");
    revoke.run('VIEW_CREATED_PATIENTS_DETAILS');
    try {
      expect(codeOf(await patients('trainee'))).toBe('FORBIDDEN');
    } finally {
      db.prepare('INSERT INTO group_permissions (group_id, permission) VALUES (?, ?)').run('group-trainees', 'VIEW_CREATED_PATIENTS_DETAILS');
    }
    expect(codeOf(await h.gql(PATIENTS, {}))).toBe('UNAUTHENTICATED');
  });
});

describe('patients paging', () => {
  it.each([
    [{ page: 0 }, 'page'],
    [{ pageSize: 0 }, 'pageSize'],
    [{ pageSize: 201 }, 'pageSize'],
  ])('refuses %j naming the field', async (page, field) => {
    const answer = await patients('owner', { page });
    expect(codeOf(answer)).toBe('VALIDATION');
    expect(answer.errors![0].extensions).toMatchObject({ field, fields: [field] });
  });

  it('cuts pages from the whole match, gives page 1 of 25 by default and an empty page past the end', async () => {
    const all = (await patients('owner')).data!.patients.items.map((item) => item.id);
    const second = (await patients('owner', { page: { page: 2, pageSize: 15 } })).data!.patients;
    expect(second).toMatchObject({ total: 41, page: 2, pageSize: 15 });
    expect(second.items.map((item) => item.id)).toEqual(all.slice(15, 30));
    const byDefault = (await h.gql(PATIENTS, {}, tokens.owner)) as PatientsAnswer;
    expect(byDefault.data!.patients).toMatchObject({ page: 1, pageSize: 25, total: 41 });
    expect(byDefault.data!.patients.items).toHaveLength(25);
    const past = (await patients('owner', { page: { page: 3, pageSize: 200 } })).data!.patients;
    expect(past).toMatchObject({ items: [], total: 41, page: 3 });
  });
});
