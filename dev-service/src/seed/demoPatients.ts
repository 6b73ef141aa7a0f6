import type { Db } from '../db/database.js';
import { patientSearchText } from '../patients/searchText.js';

// The demo clinic's patients and invoices as plain data, with fixed ids and dates. Names come in Arabic script, Latin
// script or both; two patients are temporary (no file number yet); the trainee registered two; three registered
// through the public link and wait for approval; a few are duplicates of others, one pair already waiting to merge.
export interface DemoPatient {
  id: string;
  branchId: string;
  firstName: string | null;
  lastName: string | null;
  firstNameEn: string | null;
  lastNameEn: string | null;
  fileNumber: number;
  phone1: string | null;
  gender: 'MALE' | 'FEMALE' | null;
  isDisabled: boolean;
  isPending: boolean;
  /** Null for a registration made through the clinic's public link. */
  createdBy: string | null;
  createdAt: string;
  birthDate: string | null;
  /** Month and day of a birthday whose year is not known. */
  birthMonth: number | null;
  birthDay: number | null;
  nationalId: string | null;
  practitionerId: string | null;
  dueDate: string | null;
  dueNote: string | null;
  lastAppointmentAt: string | null;
  nextAppointmentAt: string | null;
  tagIds: string[];
}

export interface DemoTag {
  id: string;
  name: string;
  color: string;
}

export const DEMO_TAGS: readonly DemoTag[] = [
  { id: 'tag-vip', name: 'VIP', color: '#B45309' },
  { id: 'tag-ortho', name: 'Orthodontics', color: '#7C3AED' },
  { id: 'tag-implants', name: 'Implants', color: '#0E7490' },
  { id: 'tag-anxious', name: 'Anxious', color: '#DC2626' },
  { id: 'tag-insurance', name: 'Insurance', color: '#15803D' },
];

export interface DemoMerge {
  id: string;
  sourceId: string;
  targetId: string;
  requestedBy: string;
  createdAt: string;
}

export interface DemoInvoice {
  id: string;
  number: number;
  patientId: string;
  branchId: string;
  createdBy: string;
  issuedAt: string;
}

const K = 'branch-karrada';
const M = 'branch-mansour';

// [branch, Arabic first, Arabic last, English first, English last, gender, phone, registered by, temporary or disabled]
type Row = [
  string, string | null, string | null, string | null, string | null, 'M' | 'F' | null, string | null, string | null,
  ('temporary' | 'disabled' | 'pending')?,
];

const ROWS: Row[] = [
  [K, 'أحمد', 'الجبوري', 'Ahmed', 'Al-Jubouri', 'M', '+9647705260181', 'user-reception'],
  [K, 'فاطمة', 'العبيدي', 'Fatima', 'Al-Obaidi', 'F', '+9647805908301', 'user-reception'],
  [M, 'مصطفى', 'كاظم', 'Mustafa', 'Kadhim', 'M', '+9647506613186', 'user-owner'],
  [K, 'زينب', 'حسين', 'Zainab', 'Hussein', 'F', '+9647710913909', 'user-reception'],
  [M, 'علي', 'الموسوي', 'Ali', 'Al-Mousawi', 'M', '+9647729603082', 'user-dentist'],
  [K, 'نور الهدى', 'جاسم', null, null, 'F', '+9647734628194', 'user-reception'],
  [K, null, null, 'Sarah', 'Thompson', 'F', '+447700900507', 'user-owner'],
  [M, 'احمد', 'السامرائي', null, null, 'M', '+9647748219935', 'user-owner'],
  [K, 'مريم', 'عبد الله', 'Maryam', 'Abdullah', 'F', '+9647751819093', 'user-reception'],
  [M, 'حسن', 'الربيعي', 'Hasan', 'Al-Rubaie', 'M', '+9647767865797', 'user-accountant'],
  [K, 'رقية', 'محمود', 'Ruqaya', 'Mahmoud', 'F', null, 'user-reception'],
  [M, null, null, 'John', 'Miller', 'M', '+12025550112', 'user-owner'],
  [K, 'يوسف', 'إبراهيم', 'Yousif', 'Ibrahim', 'M', '+9647705432319', 'user-reception', 'disabled'],
  [M, 'آمنة', 'الدليمي', 'Amna', 'Al-Dulaimi', 'F', '+9647804875749', 'user-dentist'],
  [K, 'عمر', 'فاروق', 'Omar', 'Farouk', 'M', '+9647901186252', 'user-reception'],
  [M, 'هدى', 'صبري', 'Huda', 'Sabri', 'F', '+9647707601895', 'user-owner'],
  [K, 'كرار', 'حيدر', 'Karrar', 'Haider', 'M', '+9647815597971', 'user-reception'],
  [M, 'سجى', 'عادل', null, null, 'F', '+9647821471049', 'user-accountant'],
  [K, 'عبد الرحمن', 'الشمري', 'Abdulrahman', 'Al-Shammari', 'M', '+9647837465075', 'user-reception'],
  [K, 'ضحى', 'سامي', 'Duha', 'Sami', 'F', '+9647842917034', 'user-trainee'],
  [M, 'مرتضى', 'جواد', 'Murtadha', 'Jawad', 'M', '+9647852366712', 'user-owner'],
  [K, null, null, 'Emily', 'Carter', 'F', '+447700900522', 'user-reception'],
  [M, 'بنين', 'علاء', 'Baneen', 'Alaa', 'F', '+9647867684268', 'user-dentist'],
  [K, 'سيف', 'الدين', 'Saif', 'Al-Din', 'M', '+9647874656321', 'user-reception'],
  [M, 'إسراء', 'نعمان', 'Israa', 'Numan', 'F', '+9647882233079', 'user-owner'],
  [K, 'حيدر', 'الكعبي', 'Haidar', 'Al-Kaabi', 'M', '+9647892440268', 'user-reception'],
  [M, 'رسل', 'قاسم', 'Rusul', 'Qasim', 'F', null, 'user-accountant'],
  [K, 'محمد', 'باقر', 'Mohammed', 'Baqir', 'M', '+9647705995289', 'user-reception'],
  [M, 'ليلى', 'عيسى', 'Layla', 'Issa', 'F', '+9647800786666', 'user-owner'],
  [K, 'جعفر', 'الحلي', 'Jaafar', 'Al-Hilli', 'M', '+9647711760313', 'user-trainee', 'temporary'],
  [M, null, null, 'Daniel', 'Novak', 'M', '+38640555131', 'user-dentist'],
  [K, 'شهد', 'ماجد', 'Shahad', 'Majid', 'F', '+9647727215901', 'user-reception'],
  [M, 'تبارك', 'رعد', 'Tabarak', 'Raad', 'F', '+9647730928159', 'user-owner'],
  [K, 'أيمن', 'العزاوي', 'Ayman', 'Al-Azzawi', 'M', '+9647740139624', 'user-reception'],
  [M, 'غدير', 'ناصر', null, null, 'F', '+9647755957117', 'user-accountant'],
  [K, 'منتظر', 'عباس', 'Muntadhar', 'Abbas', 'M', '+9647767774121', 'user-reception'],
  [M, 'دعاء', 'رياض', 'Duaa', 'Riyadh', 'F', '+9647775472803', 'user-owner'],
  [K, 'ياسين', 'طه', 'Yaseen', 'Taha', 'M', '+9647788528084', 'user-reception', 'temporary'],
  [M, 'رؤى', 'فؤاد', 'Ruaa', 'Fuad', 'F', '+9647791485253', 'user-dentist'],
  [K, null, null, 'Lina', 'Haddad', 'F', '+9647708885393', 'user-owner'],
  // Registrations through the public link; the second shares a phone with patient 28.
  [K, 'زهراء', 'كريم', 'Zahraa', 'Kareem', 'F', '+9647719034512', null, 'pending'],
  [M, 'محمد', 'باقر', null, null, 'M', '+9647705995289', null, 'pending'],
  [K, null, null, 'Adam', 'Hassan', 'M', '+9647826650194', null, 'pending'],
  // Registered twice: the same name and birth date as patient 1 (a merge is already requested) and the same
  // national ID as patient 10.
  [K, 'احمد', 'الجبوري', 'Ahmad', 'Al Jubouri', 'M', '+9647835512078', 'user-reception'],
  [M, 'حسن', 'الربيعى', 'Hassan', 'Alrubaie', 'M', null, 'user-accountant'],
];

// Per patient number: [birth date or "--MM-DD" when only the birthday is known, national ID, practitioner, recall
// date, recall note, last visit, next visit, tags].
type DetailRow = [string | null, string | null, string | null, string | null, string | null, string | null, string | null, string[]];

const DENTIST = 'user-dentist';
const ZAID = 'user-unverified';

const DETAILS: Record<number, DetailRow> = {
  1: ['1984-03-12', '19841203456', DENTIST, '2026-02-10', 'Six-month check-up', '2025-11-03T08:00:00.000Z', '2027-01-12T07:30:00.000Z', ['tag-vip', 'tag-insurance']],
  2: ['1991-07-25', null, DENTIST, '2026-01-20', null, '2025-11-12T09:00:00.000Z', null, ['tag-ortho']],
  3: [null, null, ZAID, null, null, '2025-11-05T10:30:00.000Z', null, []],
  4: ['--05-19', null, DENTIST, '2026-03-01', 'Whitening follow-up', null, null, ['tag-anxious']],
  5: ['1969-01-30', null, ZAID, '2025-12-20', 'Crown review', '2025-11-20T12:00:00.000Z', '2027-02-03T09:00:00.000Z', ['tag-implants']],
  6: ['2012-09-14', null, null, null, null, null, null, ['tag-ortho']],
  7: ['1988-12-24', null, DENTIST, null, null, null, null, []],
  9: ['--12-01', null, DENTIST, '2026-01-05', null, '2025-12-02T11:00:00.000Z', null, ['tag-insurance']],
  10: ['1975-06-08', '19750608110', ZAID, null, null, '2025-11-27T07:45:00.000Z', null, ['tag-vip']],
  12: ['1982-04-17', null, null, '2026-04-15', 'Cleaning', '2025-12-15T10:00:00.000Z', null, []],
  14: ['1995-02-28', '19950228772', DENTIST, null, null, '2025-12-06T13:15:00.000Z', '2027-01-20T08:00:00.000Z', ['tag-anxious']],
  16: ['2000-02-29', null, ZAID, null, null, null, null, []],
  17: ['1999-10-10', null, DENTIST, '2026-01-12', 'Filling check', '2025-12-18T09:30:00.000Z', null, []],
  21: ['--08-03', null, ZAID, null, null, '2025-12-22T14:00:00.000Z', null, ['tag-implants', 'tag-vip']],
  22: ['1990-05-05', null, DENTIST, '2026-02-28', null, null, null, ['tag-insurance']],
  26: ['1986-12-31', null, DENTIST, null, null, null, null, []],
  28: ['1993-08-21', null, DENTIST, '2026-01-25', 'Root canal review', '2025-12-29T08:15:00.000Z', null, ['tag-ortho']],
  31: ['1979-03-03', 'P7781204', ZAID, null, null, null, null, []],
  35: ['2005-07-07', null, null, '2026-05-10', null, null, null, []],
  40: ['1998-01-15', null, DENTIST, null, null, null, null, ['tag-vip']],
  41: ['2001-09-09', null, null, null, null, null, null, []],
  44: ['1984-03-12', null, null, null, null, null, null, []],
  45: ['1975-11-19', '19750608110', null, null, null, null, null, []],
};

const DAY = 24 * 60 * 60 * 1000;
const MINUTE = 60 * 1000;
const FIRST_REGISTRATION = Date.parse('2025-06-01T06:00:00.000Z');

function buildPatients(): DemoPatient[] {
  let nextFileNumber = 1;
  // One registration every five days from June 2025, at a time within the clinic's working day (09:00 to 18:00 in
  // Baghdad) that moves on by 37 minutes each time.
  return ROWS.map(([branchId, firstName, lastName, firstNameEn, lastNameEn, gender, phone1, createdBy, state], index) => {
    const [birth, nationalId, practitionerId, dueDate, dueNote, lastAppointmentAt, nextAppointmentAt, tagIds] =
      DETAILS[index + 1] ?? [null, null, null, null, null, null, null, []];
    const birthdayOnly = birth?.startsWith('--') ?? false;
    return {
      id: `patient-${String(index + 1).padStart(3, '0')}`,
      branchId,
      firstName,
      lastName,
      firstNameEn,
      lastNameEn,
      fileNumber: state === 'temporary' || state === 'pending' ? 0 : nextFileNumber++,
      phone1,
      gender: gender === 'M' ? 'MALE' : gender === 'F' ? 'FEMALE' : null,
      isDisabled: state === 'disabled',
      isPending: state === 'pending',
      createdBy,
      createdAt: new Date(FIRST_REGISTRATION + index * 5 * DAY + ((index * 37) % 540) * MINUTE).toISOString(),
      birthDate: birth && !birthdayOnly ? birth : null,
      birthMonth: birth ? Number(birth.slice(-5, -3)) : null,
      birthDay: birth ? Number(birth.slice(-2)) : null,
      nationalId,
      practitionerId,
      dueDate,
      dueNote,
      lastAppointmentAt,
      nextAppointmentAt,
      tagIds,
    };
  });
}

export const DEMO_PATIENTS: readonly DemoPatient[] = buildPatients();

export const DEMO_MERGES: readonly DemoMerge[] = [
  { id: 'merge-001', sourceId: 'patient-044', targetId: 'patient-001', requestedBy: 'user-reception', createdAt: '2026-01-03T07:20:00.000Z' },
];

// [patient number, created by, issued at]; numbers run from 1001 in order of issue.
const INVOICE_ROWS: [number, string, string][] = [
  [1, 'user-reception', '2025-11-03T08:15:00.000Z'],
  [3, 'user-dentist', '2025-11-05T10:40:00.000Z'],
  [2, 'user-reception', '2025-11-12T09:05:00.000Z'],
  [5, 'user-dentist', '2025-11-20T12:30:00.000Z'],
  [10, 'user-accountant', '2025-11-27T07:50:00.000Z'],
  [9, 'user-reception', '2025-12-02T11:10:00.000Z'],
  [14, 'user-dentist', '2025-12-06T13:25:00.000Z'],
  [1, 'user-reception', '2025-12-10T08:45:00.000Z'],
  [12, 'user-accountant', '2025-12-15T10:00:00.000Z'],
  [17, 'user-reception', '2025-12-18T09:35:00.000Z'],
  [21, 'user-owner', '2025-12-22T14:05:00.000Z'],
  [28, 'user-reception', '2025-12-29T08:20:00.000Z'],
];

export const DEMO_INVOICES: readonly DemoInvoice[] = INVOICE_ROWS.map(([patient, createdBy, issuedAt], index) => {
  const patientRow = DEMO_PATIENTS[patient - 1];
  return {
    id: `invoice-${1001 + index}`,
    number: 1001 + index,
    patientId: patientRow.id,
    branchId: patientRow.branchId,
    createdBy,
    issuedAt,
  };
});

/** Writes the demo tags, patients and the pending merge of the demo clinic. */
export function writeDemoPatients(db: Db, companyId: string): void {
  const tag = db.prepare('INSERT INTO tags (id, company_id, name, color, position) VALUES (?, ?, ?, ?, ?)');
  DEMO_TAGS.forEach((row, position) => tag.run(row.id, companyId, row.name, row.color, position));

  const patient = db.prepare(
    `INSERT INTO patients (id, company_id, branch_id, first_name, last_name, first_name_en, last_name_en, file_number,
       phone1, gender, is_pending, is_disabled, disabled_at, search_text, created_by, created_at, birth_date, birth_month,
       birth_day, national_id, id_type, practitioner_id, due_date, due_note, last_appointment_at, next_appointment_at)
     VALUES (@id, @companyId, @branchId, @firstName, @lastName, @firstNameEn, @lastNameEn, @fileNumber, @phone1, @gender,
       @isPending, @isDisabled, @disabledAt, @searchText, @createdBy, @createdAt, @birthDate, @birthMonth, @birthDay,
       @nationalId, @idType, @practitionerId, @dueDate, @dueNote, @lastAppointmentAt, @nextAppointmentAt)`,
  );
  const patientTag = db.prepare('INSERT INTO patient_tags (patient_id, tag_id) VALUES (?, ?)');
  for (const row of DEMO_PATIENTS) {
    const { tagIds, ...fields } = row;
    patient.run({
      ...fields,
      companyId,
      isPending: row.isPending ? 1 : 0,
      isDisabled: row.isDisabled ? 1 : 0,
      disabledAt: row.isDisabled ? row.createdAt : null,
      searchText: patientSearchText(row),
      idType: row.nationalId === null ? null : row.nationalId.startsWith('P') ? 'PASSPORT' : 'NATIONAL_ID',
    });
    for (const tagId of tagIds) patientTag.run(row.id, tagId);
  }

  const merge = db.prepare(
    `INSERT INTO patient_merges (id, company_id, source_id, target_id, status, requested_by, created_at)
     VALUES (?, ?, ?, ?, 'PENDING', ?, ?)`,
  );
  for (const row of DEMO_MERGES) merge.run(row.id, companyId, row.sourceId, row.targetId, row.requestedBy, row.createdAt);
}
