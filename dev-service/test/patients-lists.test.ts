import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

const GROUPS = `query PatientGroups($by: PatientGroupBy!, $filter: PatientFilter) {
  patientGroups(by: $by, filter: $filter) { key label count }
}`;

const DUPLICATES = `query DuplicatePatientGroups($page: PageInput) {
  duplicatePatientGroups(page: $page) { items { key matchedOn patients { id isPending } } total page pageSize }
}`;

const CALENDAR = `query BranchCalendar($branchId: ID!, $from: String!, $to: String!) {
  branchCalendar(branchId: $branchId, from: $from, to: $to) { branchId doctors { user { id name } } }
}`;

const CLINIC = `query Clinic {
  companySettings { allowDelete requiredPatientFields allowTemporaryPatients chartNotation chartChildTeeth }
  company { id country taxPercent }
  patientTags { id name color }
}`;

type Answer<T> = { data: T | null; errors?: { extensions: Record<string, unknown> }[] };

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  h.server.services.clock.pin(Date.parse('2026-01-14T09:00:00.000Z'));
  for (const user of ['owner', 'reception', 'trainee']) tokens[user] = await signedIn(h, user);
});
afterAll(() => h.close());

describe('patient groups', () => {
  it.each([
    ['practitioner', 'PRACTITIONER', undefined, [['user-dentist', 'Dr. Sara Kareem', 11], ['user-unverified', 'Dr. Zaid Fadhil', 6], [null, '', 28]]],
    ['practitioner within a branch and a search', 'PRACTITIONER', { branchId: 'branch-karrada', search: 'احمد' },
      [['user-dentist', 'Dr. Sara Kareem', 1], [null, '', 1]]],
    ['tag, a patient counted under each of their tags', 'TAG', { tagIds: ['tag-vip'] },
      [['tag-vip', 'VIP', 4], ['tag-implants', 'Implants', 1], ['tag-insurance', 'Insurance', 1]]],
    ['referral source, none set', 'REFERRAL', undefined, [[null, '', 45]]],
  ])('by %s', async (_, by, filter, expected) => {
    const answer = (await h.gql(GROUPS, { by, filter }, tokens.owner)) as Answer<{ patientGroups: { key: string | null; label: string; count: number }[] }>;
    expect(answer.errors).toBeUndefined();
    expect(answer.data!.patientGroups.map((group) => [group.key, group.label, group.count])).toEqual(expected);
  });
});

describe('duplicate patient groups', () => {
  const groupsOf = async (user: string, page?: unknown) => {
    const answer = (await h.gql(DUPLICATES, { page }, tokens[user])) as Answer<{
      duplicatePatientGroups: { items: { matchedOn: string; patients: { id: string }[] }[]; total: number };
    }>;
    expect(answer.errors).toBeUndefined();
    const { items, total } = answer.data!.duplicatePatientGroups;
    return { total, groups: items.map((group) => [group.matchedOn, group.patients.map((p) => p.id)]) };
  };

  it('groups the same phone, the same national ID and the same folded name with birth date, approved and oldest first', async () => {
    expect(await groupsOf('owner')).toEqual({
      total: 3,
      groups: [
        ['PHONE', ['patient-028', 'patient-042']],
        ['NATIONAL_ID', ['patient-010', 'patient-045']],
        ['NAME', ['patient-001', 'patient-044']],
      ],
    });
    expect(await groupsOf('owner', { page: 2, pageSize: 2 })).toEqual({ total: 3, groups: [['NAME', ['patient-001', 'patient-044']]] });
  });

  it('groups only patients the caller may see', async () => {
    expect(await groupsOf('reception')).toEqual({ total: 1, groups: [['NAME', ['patient-001', 'patient-044']]] });
    expect(await groupsOf('trainee')).toEqual({ total: 0, groups: [] });
  });
});

describe('the clinic', () => {
  it('gives its settings, country and tags in their order', async () => {
    const answer = (await h.gql(CLINIC, {}, tokens.reception)) as Answer<Record<string, unknown>>;
    expect(answer.errors).toBeUndefined();
    expect(answer.data).toMatchObject({
      companySettings: { allowDelete: true, chartNotation: 'FDI' },
      company: { id: 'company-demo', country: 'IQ', taxPercent: '0' },
    });
    expect((answer.data!.patientTags as { name: string }[]).map((tag) => tag.name)).toEqual([
      'VIP', 'Orthodontics', 'Implants', 'Anxious', 'Insurance',
    ]);
  });

  it.each([
    ['both doctors of Al-Mansour', 'owner', 'branch-mansour', '2026-01-14T00:00:00+03:00', '2026-01-15T00:00:00+03:00', ['Dr. Sara Kareem', 'Dr. Zaid Fadhil']],
    ['the one doctor of Karrada', 'reception', 'branch-karrada', '2026-01-14T00:00:00Z', '2026-01-14T23:59:59Z', ['Dr. Sara Kareem']],
  ])('lists %s', async (_, user, branchId, from, to, names) => {
    const answer = (await h.gql(CALENDAR, { branchId, from, to }, tokens[user])) as Answer<{ branchCalendar: { doctors: { user: { name: string } }[] } }>;
    expect(answer.errors).toBeUndefined();
    expect(answer.data!.branchCalendar.doctors.map((doctor) => doctor.user.name)).toEqual(names);
  });

  it.each([
    ['a range that ends before it starts', 'owner', 'branch-karrada', '2026-01-15T00:00:00Z', '2026-01-14T00:00:00Z', 'VALIDATION'],
    ['an instant without an offset', 'owner', 'branch-karrada', '2026-01-14T00:00:00', '2026-01-15T00:00:00Z', 'VALIDATION'],
    ['a branch that is not the caller\'s', 'reception', 'branch-mansour', '2026-01-14T00:00:00Z', '2026-01-15T00:00:00Z', 'NOT_FOUND'],
  ])('refuses %s', async (_, user, branchId, from, to, code) => {
    expect(codeOf(await h.gql(CALENDAR, { branchId, from, to }, tokens[user]))).toBe(code);
  });
});
