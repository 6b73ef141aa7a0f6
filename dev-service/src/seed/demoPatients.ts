// The demo clinic's patients and invoices as plain data, with fixed ids and dates. Names come in Arabic script, Latin
// script or both; two patients are temporary (no file number yet); the trainee registered two.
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
  createdBy: string;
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
type Row = [string, string | null, string | null, string | null, string | null, 'M' | 'F' | null, string | null, string, ('temporary' | 'disabled')?];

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
];

const DAY = 24 * 60 * 60 * 1000;
const MINUTE = 60 * 1000;
const FIRST_REGISTRATION = Date.parse('2025-06-01T06:00:00.000Z');

function buildPatients(): DemoPatient[] {
  let nextFileNumber = 1;
  // One registration every five days from June 2025, at a time within the clinic's working day (09:00 to 18:00 in
  // Baghdad) that moves on by 37 minutes each time.
  return ROWS.map(([branchId, firstName, lastName, firstNameEn, lastNameEn, gender, phone1, createdBy, state], index) => ({
    id: `patient-${String(index + 1).padStart(3, '0')}`,
    branchId,
    firstName,
    lastName,
    firstNameEn,
    lastNameEn,
    fileNumber: state === 'temporary' ? 0 : nextFileNumber++,
    phone1,
    gender: gender === 'M' ? 'MALE' : gender === 'F' ? 'FEMALE' : null,
    isDisabled: state === 'disabled',
    createdBy,
    createdAt: new Date(FIRST_REGISTRATION + index * 5 * DAY + ((index * 37) % 540) * MINUTE).toISOString(),
  }));
}

export const DEMO_PATIENTS: readonly DemoPatient[] = buildPatients();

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
