import path from 'node:path';
import Database from 'better-sqlite3';
import { Temporal } from 'temporal-polyfill';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { ageOn } from '../src/patients/fields.js';
import { codeOf, startHarness, type GqlError, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

const PATIENT = `query Patient($id: ID!) {
  patient(id: $id) { id displayName fileNumber emergencyPhones customValues tags { id } branch { id name } updatedAt createdAt }
}`;

type PatientAnswer = { data: { patient: { id: string; displayName: string; emergencyPhones: string[]; customValues: object; updatedAt: string; createdAt: string } } | null; errors?: GqlError[] };

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  for (const user of ['owner', 'reception', 'trainee']) tokens[user] = await signedIn(h, user);
});
afterAll(() => h.close());

const patient = (user: string, id: string) => h.gql(PATIENT, { id }, tokens[user]) as Promise<PatientAnswer>;

describe('one patient', () => {
  it('answers a visible patient with its stored record in the contract shape', async () => {
    const { data, errors } = await patient('owner', 'patient-001');
    expect(errors).toBeUndefined();
    expect(data!.patient).toMatchObject({ id: 'patient-001', displayName: 'أحمد الجبوري', emergencyPhones: [], customValues: {} });
    expect(data!.patient.updatedAt).toBe(data!.patient.createdAt);
  });

  it.each([
    // The receptionist works only at Karrada; patient-003 is at Al-Mansour.
    ['reception', 'patient-003', 'another branch'],
    // The trainee sees only the patients they registered.
    ['trainee', 'patient-001', 'registered by someone else'],
    ['owner', 'patient-999', 'unknown'],
  ])('is NOT_FOUND for %s asking for %s (%s)', async (user, id) => {
    const answer = await patient(user, id);
    expect(answer.data).toBeNull();
    expect(codeOf(answer)).toBe('NOT_FOUND');
  });

  it('leaves out a patient in the recycle bin', async () => {
    const db = new Database(path.join(h.dir, 'clinic.sqlite'));
    db.prepare("UPDATE patients SET deleted_at = '2026-01-02T00:00:00.000Z' WHERE id = 'patient-002'").run();
    db.close();
    expect(codeOf(await patient('owner', 'patient-002'))).toBe('NOT_FOUND');
  });
});

describe('age', () => {
  it.each([
    ['2000-03-01', '2026-02-28', 25],
    ['2000-03-01', '2026-03-01', 26],
    // Born on 29 February: a year older on 1 March of a common year.
    ['2004-02-29', '2026-02-28', 21],
    ['2004-02-29', '2026-03-01', 22],
    ['2030-01-01', '2026-03-01', 0],
    [null, '2026-03-01', null],
    ['not a date', '2026-03-01', null],
  ])('born %s is %s years old on %s', (born, today, age) => {
    expect(ageOn(born, Temporal.PlainDate.from(today))).toBe(age);
  });
});
