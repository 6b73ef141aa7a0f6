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

// Wednesday 14 January 2026, 12:00 in Baghdad.
const FIXED_NOW = Date.parse('2026-01-14T09:00:00.000Z');

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  h.server.services.clock.pin(FIXED_NOW);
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

// Without a status filter the list holds every patient, disabled ones and registrations waiting for approval too.
const LISTED = DEMO_PATIENTS;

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
    expect(byName.data!.patients.items.map((item) => item.displayName)).toEqual(['Adam Hassan', 'Daniel Novak']);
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
    expect(second).toMatchObject({ total: 45, page: 2, pageSize: 15 });
    expect(second.items.map((item) => item.id)).toEqual(all.slice(15, 30));
    const byDefault = (await h.gql(PATIENTS, {}, tokens.owner)) as PatientsAnswer;
    expect(byDefault.data!.patients).toMatchObject({ page: 1, pageSize: 25, total: 45 });
    expect(byDefault.data!.patients.items).toHaveLength(25);
    const past = (await patients('owner', { page: { page: 3, pageSize: 200 } })).data!.patients;
    expect(past).toMatchObject({ items: [], total: 45, page: 3 });
  });
});

const ids = (answer: PatientsAnswer) => {
  expect(answer.errors).toBeUndefined();
  return answer.data!.patients.items.map((item) => item.id);
};

describe('patients filters', () => {
  it.each([
    ['every one of the tags', { tagIds: ['tag-vip', 'tag-insurance'] }, ['patient-001']],
    ['one tag', { tagIds: ['tag-vip'] }, ['patient-001', 'patient-010', 'patient-021', 'patient-040']],
    ['temporary: no file number and not pending', { temporary: true }, ['patient-030', 'patient-038']],
    ['practitioner', { practitionerId: 'user-unverified' }, ['patient-003', 'patient-005', 'patient-010', 'patient-016', 'patient-021', 'patient-031']],
    ['practitioner and gender', { practitionerId: 'user-unverified', gender: 'FEMALE' }, ['patient-016']],
    ['pending registrations only', { status: 'PENDING' }, ['patient-041', 'patient-042', 'patient-043']],
    ['disabled only', { status: 'DISABLED' }, ['patient-013']],
    ['recall dates in a range, both ends included', { dueFrom: '2026-01-12', dueTo: '2026-01-25' }, ['patient-002', 'patient-017', 'patient-028']],
    ['recall dates up to yesterday', { dueTo: '2026-01-13' }, ['patient-005', 'patient-009', 'patient-017']],
    ['registered in a range given with offsets, both ends included',
      { createdFrom: '2025-12-08T14:26:00+03:00', createdTo: '2025-12-13T15:03:00+03:00' }, ['patient-039', 'patient-040']],
    ['search within a branch', { search: 'احمد', branchId: 'branch-mansour' }, ['patient-008']],
    ['a Latin name in full-width letters and another case', { search: 'ＡＨＭＥＤ al-jubouri' }, ['patient-001']],
    ['a phone in Arabic-Indic digits, national form', { search: '٠٧٧٠٥٢٦٠١٨١' }, ['patient-001']],
    ['a phone in extended Arabic-Indic digits, international form', { search: '+۹۶۴۷۸۰۴۸۷۵۷۴۹' }, ['patient-014']],
    ['a national phone typed in groups', { search: '0780 487 5749' }, ['patient-014']],
  ])('%s', async (_, filter, expected) => {
    expect(ids(await patients('owner', { filter })).sort()).toEqual(expected);
  });

  it.each([
    [{ dueFrom: '2026-02-30' }, 'dueFrom'],
    [{ dueTo: '14/01/2026' }, 'dueTo'],
    [{ createdFrom: '2026-01-01T00:00:00' }, 'createdFrom'],
    [{ tagIds: Array.from({ length: 51 }, (_, index) => `tag-${index}`) }, 'tagIds'],
  ])('refuses the filter %j naming the field', async (filter, field) => {
    const answer = await patients('owner', { filter });
    expect(codeOf(answer)).toBe('VALIDATION');
    expect(answer.errors![0].extensions).toMatchObject({ field });
  });

  // Each instant is late in the UTC day, so the clinic's date (Baghdad, UTC+3) is already the next one.
  it.each([
    ['today, by the clinic\'s date', '2026-01-14T22:30:00.000Z', 'TODAY', ['patient-040']],
    ['today, from a birthday without a year', '2026-05-18T22:30:00.000Z', 'TODAY', ['patient-004']],
    ['29 February falls on the 28th in other years', '2027-02-27T22:30:00.000Z', 'TODAY', ['patient-014', 'patient-016']],
    ['the week from Sunday, across the new year', '2026-12-26T22:30:00.000Z', 'WEEK', ['patient-026']],
    ['the month', '2026-12-26T22:30:00.000Z', 'MONTH', ['patient-007', 'patient-009', 'patient-026']],
  ])('birthdays: %s', async (_, now, birthday, expected) => {
    const { clock } = h.server.services;
    clock.pin(Date.parse(now));
    try {
      const token = await signedIn(h, 'owner');
      const answer = (await h.gql(PATIENTS, { filter: { birthday }, page: { pageSize: 200 } }, token)) as PatientsAnswer;
      expect(ids(answer).sort()).toEqual(expected);
    } finally {
      clock.pin(FIXED_NOW);
    }
  });
});

describe('patients sorts', () => {
  // Patients without a value come last in either direction, among themselves in a fixed order (registration order,
  // in the sort's direction, or oldest first for the last visit).
  it.each([
    ['NEXT_VISIT', 'ASC', ['patient-001', 'patient-014', 'patient-005'], 'patient-045'],
    ['NEXT_VISIT', 'DESC', ['patient-005', 'patient-014', 'patient-001'], 'patient-002'],
    ['DUE_DATE', 'ASC', ['patient-005', 'patient-009', 'patient-017'], 'patient-045'],
    ['DUE_DATE', 'DESC', ['patient-035', 'patient-012', 'patient-004'], 'patient-003'],
    ['LAST_VISIT', 'DESC', ['patient-028', 'patient-021', 'patient-017'], 'patient-045'],
    ['FILE_NUMBER', 'ASC', ['patient-001', 'patient-002', 'patient-003'], 'patient-043'],
  ])('%s %s', async (field, direction, first, last) => {
    const listed = ids(await patients('owner', { sort: { field, direction } }));
    expect(listed.slice(0, 3)).toEqual(first);
    expect(listed.at(-1)).toBe(last);
  });

  it.each(['NAME', 'DUE_DATE', 'NEXT_VISIT', 'FILE_NUMBER'])('pages sorted by %s hold every patient once', async (field) => {
    const seen: string[] = [];
    for (let page = 1; page <= Math.ceil(LISTED.length / 7); page += 1) {
      seen.push(...ids(await patients('owner', { sort: { field, direction: 'DESC' }, page: { page, pageSize: 7 } })));
    }
    expect(seen.sort()).toEqual(LISTED.map((p) => p.id).sort());
  });
});
