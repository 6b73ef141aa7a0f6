import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { patientSearchText } from '../src/patients/searchText.js';
import type { PatientRecordRow } from '../src/patients/row.js';
import { startHarness, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

let h: Harness;
beforeAll(async () => {
  h = await startHarness({ env: { CORVANE_SEED_PATIENTS: '300' } });
});
afterAll(() => h.close());

describe('made-up patients for a large clinic', () => {
  it('follow the demo patients with the next file numbers and are searched like any patient', async () => {
    const { db } = h.server.services;
    const rows = db.prepare("SELECT * FROM patients WHERE id LIKE 'patient-bulk-%' ORDER BY file_number").all() as PatientRecordRow[];
    expect(rows).toHaveLength(300);
    expect([rows[0].file_number, rows.at(-1)!.file_number]).toEqual([41, 340]);
    for (const row of rows) {
      const fields = { firstName: row.first_name, lastName: row.last_name, firstNameEn: row.first_name_en, lastNameEn: row.last_name_en };
      expect(row.search_text).toBe(patientSearchText({ ...fields, fileNumber: row.file_number, phone1: row.phone1 }));
    }
    const national = `0${rows[7].phone1!.slice(4)}`.replace(/\d/g, (digit) => String.fromCodePoint(0x0660 + Number(digit)));
    const answer = await h.gql(`query { patients(filter: { search: "${national}" }) { items { id } } }`, {}, await signedIn(h, 'owner'));
    expect(answer.data).toEqual({ patients: { items: [{ id: rows[7].id }] } });
  });
});
