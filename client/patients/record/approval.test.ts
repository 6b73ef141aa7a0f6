import { expect, it } from 'vitest';
import { duplicateLead, registrationSentence } from './approval';

const at = '2026-01-01T00:00:00Z';

it.each([
  [null, 'patientProfile.approval.online'],
  [{ registeredAt: at, linkKind: 'COMPANY_REGISTRATION' as const, linkName: 'Poster', appointmentId: null }, 'patientProfile.approval.poster'],
  [{ registeredAt: at, linkKind: 'PATIENT_LINK' as const, linkName: 'Instagram', appointmentId: null }, 'patientProfile.approval.link'],
  [{ registeredAt: at, linkKind: 'APPOINTMENT' as const, linkName: null, appointmentId: 'a-1' }, 'patientProfile.approval.qrCode'],
  [{ registeredAt: at, linkKind: null, linkName: null, appointmentId: null }, 'patientProfile.approval.registrationLink'],
])('tells a registration %o with %s', (registration, key) => {
  expect(registrationSentence(registration).key).toBe(key);
});

it('leads a duplicate with its strongest match', () => {
  expect(duplicateLead(['NAME', 'PHONE'])).toBe('patientProfile.approval.samePhone');
  expect(duplicateLead(['NAME', 'NATIONAL_ID'])).toBe('patientProfile.approval.sameNationalId');
});
