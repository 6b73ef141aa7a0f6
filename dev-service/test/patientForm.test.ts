import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type GqlError, type Harness } from './harness.js';
import { LiveClient } from './liveClient.js';
import { signedIn } from './signedIn.js';

const FIELDS = `id fileNumber firstName lastName phone1 phone1Valid phone2 emergencyPhones birthDate birthMonth birthDay email
  customId customValues job branch { id }`;
const CREATE = `mutation CreatePatient($input: PatientInput!) { createPatient(input: $input) { ${FIELDS} } }`;
const UPDATE = `mutation UpdatePatient($id: ID!, $input: PatientInput!) { updatePatient(id: $id, input: $input) { ${FIELDS} } }`;
const PATIENT = `query Patient($id: ID!) { patient(id: $id) { ${FIELDS} } }`;
const DUPLICATES = `query PatientDuplicates($input: PatientInput!, $excludeId: ID) {
  patientDuplicates(input: $input, excludeId: $excludeId) { patient { id } fileNumber branchName matchedOn }
}`;
const SEARCH = `query Patients($filter: PatientFilter) { patients(filter: $filter) { items { id } } }`;

interface PatientData {
  id: string;
  fileNumber: number;
  firstName: string | null;
  lastName: string | null;
  phone1: string | null;
  phone1Valid: boolean;
  emergencyPhones: string[];
  birthDate: string | null;
  birthMonth: number | null;
  birthDay: number | null;
  email: string | null;
  customId: string | null;
  customValues: Record<string, unknown>;
  job: string | null;
}
type Answer<T> = { data: T | null; errors?: GqlError[] };

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  for (const user of ['owner', 'reception', 'dentist', 'trainee']) tokens[user] = await signedIn(h, user);
});
afterAll(() => h.close());

const sql = (text: string, ...params: unknown[]) => h.server.services.db.prepare(text).run(...params);
const base = { branchId: 'branch-karrada', firstName: 'سلمى الراوي', phone1: '07712345678' };

async function create(input: Record<string, unknown>, user = 'owner') {
  return (await h.gql(CREATE, { input }, tokens[user])) as Answer<{ createPatient: PatientData }>;
}
async function update(id: string, input: Record<string, unknown>, user = 'owner') {
  return (await h.gql(UPDATE, { id, input }, tokens[user])) as Answer<{ updatePatient: PatientData }>;
}
async function created(input: Record<string, unknown>): Promise<PatientData> {
  const answer = await create(input);
  expect(answer.errors).toBeUndefined();
  return answer.data!.createPatient;
}

describe('patient input rules', () => {
  it.each([
    ['the clinic requires a phone', { phone1: '  ' }, ['phone1']],
    ['a branch outside the caller’s', { branchId: 'branch-elsewhere' }, ['branchId']],
    ['a blank full name', { firstName: ' ' }, ['firstName']],
    ['text that cannot be stored', { job: 'a\u0000b', state: '\uD800x' }, ['job', 'state']],
    ['a birth date before 1900 and an impossible one', { birthDate: '1899-12-31' }, ['birthDate']],
    ['an impossible calendar date', { birthDate: '2001-02-30' }, ['birthDate']],
    ['April 31st', { birthMonth: 4, birthDay: 31 }, ['birthDay']],
    ['a month without a day', { birthMonth: 4 }, ['birthDay']],
    ['a percent above 100 and too many decimals', { taxPercent: '100.5' }, ['taxPercent']],
    ['five decimals', { taxPercent: '5.12345' }, ['taxPercent']],
    ['an e-mail without a domain', { email: 'someone@clinic' }, ['email']],
    ['a repeated tag', { tagIds: ['t1', 't1'] }, ['tagIds']],
    ['four emergency phones', { emergencyPhones: ['1', '2', '3', '4'] }, ['emergencyPhones']],
    ['a region code in lower case', { country: 'iq', nationality: 'IRQ' }, ['nationality', 'country']],
    ['a position off the map', { lat: 91, lng: -180.5 }, ['lat', 'lng']],
    ['an unknown referral source and a non-doctor practitioner', { referralSourceId: 'nope', practitionerId: 'user-reception' }, ['practitionerId', 'referralSourceId']],
  ])('refuses %s, naming the fields', async (_, change, fields) => {
    const answer = await create({ ...base, ...change });
    expect(codeOf(answer)).toBe('VALIDATION');
    expect(answer.errors![0].extensions.fields).toEqual(fields);
  });

  it('keeps the map position, which no field reads back', async () => {
    const patient = await created({ ...base, lat: 33.3, lng: 44.4 });
    expect(h.server.services.db.prepare('SELECT lat, lng FROM patients WHERE id = ?').get(patient.id)).toEqual({ lat: 33.3, lng: 44.4 });
  });

  it('accepts February 29th without a year and keeps the birthday', async () => {
    const patient = await created({ ...base, birthMonth: 2, birthDay: 29 });
    expect(patient).toMatchObject({ birthDate: null, birthMonth: 2, birthDay: 29 });
  });

  it('fills month and day from a full birth date and clears them with it', async () => {
    const patient = await created({ ...base, birthDate: '1990-07-14' });
    expect(patient).toMatchObject({ birthMonth: 7, birthDay: 14 });
    const cleared = (await update(patient.id, { birthDate: null })).data!.updatePatient;
    expect(cleared).toMatchObject({ birthDate: null, birthMonth: null, birthDay: null });
  });
});

describe('creating patients', () => {
  it.each([
    ['Arabic-Indic digits of a local number', '٠٧٧٠١٢٣٤٥٦٧', '+9647701234567', true],
    ['a number with its own country code', '+44 7911 123456', '+447911123456', true],
    ['text that is no number, kept as typed', '12345', '12345', false],
  ])('stores %s', async (_, typed, stored, valid) => {
    const patient = await created({ ...base, phone1: typed });
    expect(patient).toMatchObject({ phone1: stored, phone1Valid: valid });
  });

  it('gives the next file number, trims and lower-cases, and keeps the search text current', async () => {
    const first = await created({ ...base, firstName: '  رزان  ', lastName: 'ناجي', email: ' Razan@Example.COM ' });
    const second = await created(base);
    expect(second.fileNumber).toBe(first.fileNumber + 1);
    expect(first).toMatchObject({ firstName: 'رزان', email: 'razan@example.com' });
    await update(first.id, { firstName: 'ريم' });
    const found = (await h.gql(SEARCH, { filter: { search: 'ريم ناجي' } }, tokens.owner)) as Answer<{ patients: { items: { id: string }[] } }>;
    expect(found.data!.patients.items.map((item) => item.id)).toEqual([first.id]);
  });

  it('refuses temporary patients while the clinic turns them off, and gives them file number 0 when on', async () => {
    const refused = await create({ ...base, temporary: true });
    expect(codeOf(refused)).toBe('VALIDATION');
    expect(refused.errors![0].extensions.reason).toBe('TEMPORARY_PATIENTS_DISABLED');
    sql("UPDATE companies SET allow_temporary_patients = 1 WHERE id = 'company-demo'");
    try {
      expect((await created({ ...base, temporary: true })).fileNumber).toBe(0);
    } finally {
      sql("UPDATE companies SET allow_temporary_patients = 0 WHERE id = 'company-demo'");
    }
  });

  it('needs a right to register, and one more to set a custom ID', async () => {
    expect(codeOf(await create(base, 'trainee'))).toBe('FORBIDDEN');
    expect(codeOf(await create({ ...base, customId: 'R-1' }, 'reception'))).toBe('FORBIDDEN');
  });

  it('refuses a custom ID another patient holds', async () => {
    await created({ ...base, customId: 'C-77' });
    const answer = await create({ ...base, customId: 'C-77' });
    expect(codeOf(answer)).toBe('CONFLICT');
    expect(answer.errors![0].extensions.field).toBe('customId');
  });

  it.each([
    ['an unknown custom field', { 'custom-nope': 'x' }, 'custom-nope'],
    ['a choice the field does not offer', { 'custom-visit-time': 'Night' }, 'custom-visit-time'],
  ])('refuses %s by its id', async (_, customValues, customFieldId) => {
    const answer = await create({ ...base, customValues });
    expect(codeOf(answer)).toBe('VALIDATION');
    expect(answer.errors![0].extensions.customFieldId).toBe(customFieldId);
  });

  it('enforces a required custom field on create and only when the custom values change on update', async () => {
    const patient = await created({ ...base, customValues: { 'custom-visit-time': 'Morning', 'custom-insurance': '  ' } });
    expect(patient.customValues).toEqual({ 'custom-visit-time': 'Morning' });
    sql("UPDATE custom_fields SET is_required = 1 WHERE id = 'custom-insurance'");
    try {
      expect((await create(base)).errors![0].extensions.customFieldId).toBe('custom-insurance');
      expect((await update(patient.id, { job: 'Pilot' })).errors).toBeUndefined();
      expect((await update(patient.id, { customValues: {} })).errors![0].extensions.customFieldId).toBe('custom-insurance');
    } finally {
      sql("UPDATE custom_fields SET is_required = 0 WHERE id = 'custom-insurance'");
    }
  });
});

describe('updating patients', () => {
  it('checks newly required fields only when the update touches them, and writes one log entry per change', async () => {
    const patient = await created(base);
    sql(`UPDATE companies SET required_patient_fields = '["firstName","phone1","email"]' WHERE id = 'company-demo'`);
    try {
      expect((await update(patient.id, { job: 'Teacher' })).data!.updatePatient.job).toBe('Teacher');
      expect((await update(patient.id, { email: null })).errors![0].extensions.fields).toEqual(['email']);
    } finally {
      sql(`UPDATE companies SET required_patient_fields = '["firstName","phone1"]' WHERE id = 'company-demo'`);
    }
    await update(patient.id, { job: 'Teacher' });
    const log = h.server.services.db
      .prepare("SELECT action, changes FROM user_actions WHERE entity_type = 'Patient' AND entity_id = ? ORDER BY id")
      .all(patient.id) as { action: string; changes: string }[];
    expect(log.map((entry) => entry.action)).toEqual(['CREATE', 'UPDATE']);
    expect(JSON.parse(log[1].changes)).toEqual({ job: { from: null, to: 'Teacher' } });
  });

  it('clears lastName to empty text, lists and maps to empty, others to null', async () => {
    const patient = await created({ ...base, lastName: 'x', emergencyPhones: ['07701111111'], customValues: { 'custom-insurance': 'N1' }, job: 'J' });
    const cleared = await update(patient.id, { lastName: null, emergencyPhones: null, customValues: null, job: null });
    expect(cleared.data!.updatePatient).toMatchObject({ lastName: '', emergencyPhones: [], customValues: {}, job: null });
  });

  it('refuses a birthday made impossible by the merge with the stored one', async () => {
    const patient = await created({ ...base, birthMonth: 1, birthDay: 31 });
    expect((await update(patient.id, { birthMonth: 2 })).errors![0].extensions.fields).toEqual(['birthDay']);
  });

  it('is NOT_FOUND outside the caller’s branches', async () => {
    const mansour = await created({ ...base, branchId: 'branch-mansour' });
    expect(codeOf(await update(mansour.id, { job: 'x' }, 'reception'))).toBe('NOT_FOUND');
  });

  it('masks phones for callers without the right to read them, and a mask sent back changes nothing', async () => {
    const patient = await created({ ...base, emergencyPhones: ['07701111111'] });
    const seen = (await h.gql(PATIENT, { id: patient.id }, tokens.dentist)) as Answer<{ patient: PatientData }>;
    expect(seen.data!.patient).toMatchObject({ phone1: '•••', emergencyPhones: ['•••'] });
    const saved = await update(patient.id, { phone1: '•••', emergencyPhones: ['•••'], job: 'Nurse' }, 'dentist');
    expect(saved.errors).toBeUndefined();
    const stored = (await h.gql(PATIENT, { id: patient.id }, tokens.owner)) as Answer<{ patient: PatientData }>;
    expect(stored.data!.patient).toMatchObject({ phone1: '+9647712345678', emergencyPhones: ['+9647701111111'], job: 'Nurse' });
  });
});

describe('patient events', () => {
  const EVENTS = 'subscription PatientEvents($patientId: ID!) { patientEvents(patientId: $patientId) { kind patientId } }';

  it('tells an open record about a saved change, and only about changes', async () => {
    const patient = await created(base);
    const client = await LiveClient.connected(h.url, tokens.reception);
    try {
      const id = client.subscribe(EVENTS, { patientId: patient.id });
      while (h.server.services.live.subscriberCount(`patientEvents:${patient.id}`) < 1) await new Promise((resolve) => setTimeout(resolve, 5));
      expect((await update(patient.id, { job: null })).errors).toBeUndefined(); // nothing changes
      expect((await update(patient.id, { job: 'Pilot' })).errors).toBeUndefined();
      await client.next((m) => m.id === id && m.type === 'next');
      expect(client.messages.filter((m) => m.id === id && m.type === 'next').map((m) => m.payload)).toEqual([
        { data: { patientEvents: { kind: 'UPDATED', patientId: patient.id } } },
      ]);
    } finally {
      client.close();
    }
  });
});

describe('duplicate probe', () => {
  async function probe(input: Record<string, unknown>, user = 'owner', excludeId: string | null = null) {
    const answer = (await h.gql(DUPLICATES, { input, excludeId }, tokens[user])) as Answer<{
      patientDuplicates: { patient: { id: string } | null; fileNumber: number; branchName: string; matchedOn: string[] }[];
    }>;
    expect(answer.errors).toBeUndefined();
    return answer.data!.patientDuplicates;
  }

  it.each([
    ['a phone written another way', { phone1: '0750 661 3186' }, ['PHONE']],
    ['the second phone against the first', { phone2: '+964 750 661 3186' }, ['PHONE']],
    ['the name in Latin script, any case', { firstNameEn: 'MUSTAFA', lastNameEn: 'kadhim' }, ['NAME']],
    ['the name folded, with a birth date (none stored)', { firstName: 'مصطفي كاظم', birthDate: '1980-01-01' }, ['NAME']],
  ])('matches %s', async (_, input, matchedOn) => {
    const found = await probe(input);
    expect(found.find((row) => row.patient?.id === 'patient-003')?.matchedOn).toEqual(matchedOn);
  });

  it('matches on every reason at once, leaves out the patient being edited and hides patients outside the branches', async () => {
    const patient = await created({ ...base, phone1: '07811112222', nationalId: 'AB 1234', firstName: 'هدى كريم', birthDate: '1991-03-03' });
    const input = { phone1: '+9647811112222', nationalId: 'ab1234', firstName: 'هدى كريم', birthDate: '1991-03-03' };
    expect((await probe(input))[0]).toMatchObject({ patient: { id: patient.id }, matchedOn: ['PHONE', 'NATIONAL_ID', 'NAME'] });
    expect((await probe(input, 'owner', patient.id)).map((row) => row.patient?.id)).not.toContain(patient.id);
    expect(await probe({ firstName: 'هدى كريم', birthDate: '1991-03-04' })).toEqual([]);
    const outside = await probe({ phone1: '07506613186' }, 'reception');
    expect(outside).toEqual([{ patient: null, fileNumber: expect.any(Number), branchName: 'Al-Mansour', matchedOn: ['PHONE'] }]);
  });
});
