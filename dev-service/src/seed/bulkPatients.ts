import type { Db } from '../db/database.js';
import { patientSearchText } from '../patients/searchText.js';
import { DEMO_BRANCHES, DEMO_DOCTOR_IDS } from './demoClinic.js';
import { DEMO_TAGS } from './demoPatients.js';

// Many made-up patients for trying the directory at a large clinic's size (CORVANE_SEED_PATIENTS). The same count
// always gives the same rows: names, phones and dates come from the row's number, not from a random source.

const FIRST: [string, string][] = [
  ['أحمد', 'Ahmed'], ['محمد', 'Mohammed'], ['علي', 'Ali'], ['حسين', 'Hussein'], ['فاطمة', 'Fatima'], ['زينب', 'Zainab'],
  ['مريم', 'Maryam'], ['نور', 'Noor'], ['عمر', 'Omar'], ['يوسف', 'Yousif'], ['سارة', 'Sara'], ['هدى', 'Huda'],
  ['كرار', 'Karrar'], ['مصطفى', 'Mustafa'], ['رقية', 'Ruqaya'], ['آمنة', 'Amna'], ['إبراهيم', 'Ibrahim'], ['ليلى', 'Layla'],
  ['حيدر', 'Haidar'], ['دعاء', 'Duaa'], ['سجاد', 'Sajjad'], ['تبارك', 'Tabarak'], ['مرتضى', 'Murtadha'], ['رسل', 'Rusul'],
];
const LAST: [string, string][] = [
  ['الجبوري', 'Al-Jubouri'], ['العبيدي', 'Al-Obaidi'], ['الموسوي', 'Al-Mousawi'], ['الربيعي', 'Al-Rubaie'],
  ['الدليمي', 'Al-Dulaimi'], ['الشمري', 'Al-Shammari'], ['الكعبي', 'Al-Kaabi'], ['العزاوي', 'Al-Azzawi'], ['كاظم', 'Kadhim'],
  ['جاسم', 'Jasim'], ['صبري', 'Sabri'], ['فاروق', 'Farouk'], ['حسن', 'Hasan'], ['عباس', 'Abbas'], ['طه', 'Taha'],
  ['الحلي', 'Al-Hilli'], ['السامرائي', 'Al-Samarrai'], ['التميمي', 'Al-Tamimi'], ['الخفاجي', 'Al-Khafaji'], ['الزبيدي', 'Al-Zubaidi'],
];

const DAY = 24 * 60 * 60 * 1000;
const FIRST_REGISTRATION = Date.parse('2015-01-01T06:00:00.000Z');

/** A number from the row's index that looks random enough to spread names and dates (a 32-bit integer hash). */
function mix(value: number): number {
  let x = Math.imul(value ^ 0x9e3779b9, 0x85ebca6b);
  x ^= x >>> 13;
  x = Math.imul(x, 0xc2b2ae35);
  return (x ^ (x >>> 16)) >>> 0;
}

/** Adds `count` patients after the demo ones in one transaction: `patient-bulk-000001`… with the next file numbers. */
export function writeBulkPatients(db: Db, companyId: string, count: number): void {
  if (count <= 0) return;
  const insert = db.prepare(
    `INSERT INTO patients (id, company_id, branch_id, first_name, last_name, first_name_en, last_name_en, file_number,
       phone1, gender, search_text, created_by, created_at, birth_date, practitioner_id, due_date)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`,
  );
  const tag = db.prepare('INSERT INTO patient_tags (patient_id, tag_id) VALUES (?, ?)');
  db.transaction(() => {
    const start = (db.prepare('SELECT coalesce(MAX(file_number), 0) AS n FROM patients WHERE company_id = ?').get(companyId) as { n: number }).n;
    const span = Date.parse('2025-12-31T06:00:00.000Z') - FIRST_REGISTRATION;
    for (let index = 1; index <= count; index += 1) {
      const seed = mix(index);
      const [firstName, firstNameEn] = FIRST[seed % FIRST.length];
      const [lastName, lastNameEn] = LAST[(seed >>> 8) % LAST.length];
      const fileNumber = start + index;
      const subscriber = `77${String(10_000_000 + ((seed >>> 3) % 90_000_000))}`;
      const phone1 = `+964${subscriber}`;
      const createdAt = new Date(FIRST_REGISTRATION + Math.floor((index / count) * span)).toISOString();
      const birthDate = seed % 3 === 0 ? null : new Date(Date.UTC(1950, 0, 1) + ((seed >>> 4) % 25_000) * DAY).toISOString().slice(0, 10);
      const dueDate = seed % 7 === 0 ? new Date(Date.UTC(2026, 0, 1) + ((seed >>> 5) % 365) * DAY).toISOString().slice(0, 10) : null;
      const id = `patient-bulk-${String(index).padStart(6, '0')}`;
      insert.run(
        id, companyId, DEMO_BRANCHES[seed % DEMO_BRANCHES.length].id, firstName, lastName, firstNameEn, lastNameEn, fileNumber,
        phone1, seed % 2 === 0 ? 'MALE' : 'FEMALE',
        // The phone's two search forms are written out here: reading each number with the phone library would
        // take most of the seed's time.
        `${patientSearchText({ firstName, lastName, firstNameEn, lastNameEn, fileNumber, phone1: null })} 964${subscriber} 0${subscriber}`,
        null, createdAt, birthDate, seed % 5 === 0 ? DEMO_DOCTOR_IDS[0] : null, dueDate,
      );
      if (seed % 11 === 0) tag.run(id, DEMO_TAGS[(seed >>> 6) % DEMO_TAGS.length].id);
    }
  })();
}
