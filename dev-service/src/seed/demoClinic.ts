import type { Role } from './rolePermissions.js';

// The demo clinic as plain data. Every id and date is fixed so that two fresh databases hold the same rows.
export const SEED_INSTANT = '2026-01-01T06:00:00.000Z';

export const DEMO_COMPANY = {
  id: 'company-demo',
  loginName: 'demo',
  name: 'Corvane Demo Dental',
  nameAr: 'عيادة كورفان التجريبية لطب الأسنان',
  currency: 'USD',
  country: 'IQ',
  timeZone: 'Asia/Baghdad',
  /** The clinic's own accent colour, so the demo shows brand colours at work. */
  brandColor: '#0F766E',
};

export const DEMO_BRANCHES = [
  { id: 'branch-karrada', name: 'Karrada', nameAr: 'الكرادة' },
  { id: 'branch-mansour', name: 'Al-Mansour', nameAr: 'المنصور' },
];

export const DEMO_GROUPS: { id: string; role: Role; name: string; nameAr: string }[] = [
  { id: 'group-owners', role: 'owner', name: 'Owners', nameAr: 'المالكون' },
  { id: 'group-reception', role: 'receptionist', name: 'Reception', nameAr: 'الاستقبال' },
  { id: 'group-dentists', role: 'dentist', name: 'Dentists', nameAr: 'أطباء الأسنان' },
  { id: 'group-assistants', role: 'assistant', name: 'Assistants', nameAr: 'المساعدون' },
  { id: 'group-accounts', role: 'accountant', name: 'Accounts', nameAr: 'الحسابات' },
  { id: 'group-trainees', role: 'trainee', name: 'Trainees', nameAr: 'المتدربون' },
  { id: 'group-booking', role: 'booking', name: 'Booking desk', nameAr: 'مكتب الحجز' },
];

export interface DemoUser {
  id: string;
  groupId: string;
  username: string;
  email: string;
  name: string;
  nameAr: string;
  branchIds: string[];
  isOwner?: boolean;
  hideAnalytics?: boolean;
  twoFactor?: boolean;
  disabled?: boolean;
  mustResetPassword?: boolean;
  emailUnverified?: boolean;
  /** When the account was made; the seed's own instant unless given. */
  createdAt?: string;
}

const BOTH = DEMO_BRANCHES.map((branch) => branch.id);
const KARRADA = [DEMO_BRANCHES[0].id];

export const DEMO_USERS: DemoUser[] = [
  // One ready-to-use user per role (the dentist also has two-step verification).
  { id: 'user-owner', groupId: 'group-owners', username: 'owner', email: 'owner@demo-clinic.test',
    name: 'Layla Haddad', nameAr: 'ليلى حداد', branchIds: BOTH, isOwner: true },
  { id: 'user-reception', groupId: 'group-reception', username: 'reception', email: 'reception@demo-clinic.test',
    name: 'Omar Saleh', nameAr: 'عمر صالح', branchIds: KARRADA, hideAnalytics: true },
  { id: 'user-dentist', groupId: 'group-dentists', username: 'dentist', email: 'dentist@demo-clinic.test',
    name: 'Dr. Sara Kareem', nameAr: 'د. سارة كريم', branchIds: BOTH, twoFactor: true },
  { id: 'user-assistant', groupId: 'group-assistants', username: 'assistant', email: 'assistant@demo-clinic.test',
    name: 'Noor Jameel', nameAr: 'نور جميل', branchIds: KARRADA, hideAnalytics: true },
  { id: 'user-accountant', groupId: 'group-accounts', username: 'accountant', email: 'accounts@demo-clinic.test',
    name: 'Yousif Naji', nameAr: 'يوسف ناجي', branchIds: BOTH },
  // Sees only what they created, has an analytics permission the clinic hides from them, and has no branch yet.
  { id: 'user-trainee', groupId: 'group-trainees', username: 'trainee', email: 'trainee@demo-clinic.test',
    name: 'Rana Tariq', nameAr: 'رنا طارق', branchIds: [], hideAnalytics: true },
  // Accounts that make each refused sign-in reachable.
  { id: 'user-disabled', groupId: 'group-assistants', username: 'hassan', email: 'hassan@demo-clinic.test',
    name: 'Hassan Ali', nameAr: 'حسن علي', branchIds: KARRADA, disabled: true },
  { id: 'user-must-reset', groupId: 'group-reception', username: 'mariam', email: 'mariam@demo-clinic.test',
    name: 'Mariam Aziz', nameAr: 'مريم عزيز', branchIds: BOTH, mustResetPassword: true },
  { id: 'user-unverified', groupId: 'group-dentists', username: 'zaid', email: 'zaid@demo-clinic.test',
    name: 'Dr. Zaid Fadhil', nameAr: 'د. زيد فاضل', branchIds: [DEMO_BRANCHES[1].id], emailUnverified: true },
  // Books appointments but may not change them, nor book over a conflict.
  { id: 'user-booking', groupId: 'group-booking', username: 'booking', email: 'booking@demo-clinic.test',
    name: 'Samir Yousif', nameAr: 'سمير يوسف', branchIds: KARRADA },
  // A doctor who joined in June 2026: she stands on the calendars from then on.
  { id: 'user-huda', groupId: 'group-dentists', username: 'huda', email: 'huda@demo-clinic.test',
    name: 'Dr. Huda Salman', nameAr: 'د. هدى سلمان', branchIds: KARRADA, createdAt: '2026-06-01T06:00:00.000Z' },
];

/** Users who treat patients and stand on the calendars of their branches, with their calendar colours. */
export const DEMO_DOCTORS = [
  { id: 'user-dentist', color: '#2F6FE8' },
  { id: 'user-unverified', color: '#C97A0C' },
  { id: 'user-huda', color: '#0F9F8F' },
];
export const DEMO_DOCTOR_IDS = DEMO_DOCTORS.map((doctor) => doctor.id);
