import type { PatientSelfRegistrationQuery } from '../../src/gql/graphql';

type Registration = PatientSelfRegistrationQuery['patient']['selfRegistration'];

export interface RegistrationSentence {
  readonly key: string;
  readonly withDate: boolean;
  readonly link?: string;
}

/** Which sentence tells how a pending patient registered: the poster, a named link, a QR code, any link, or unknown. */
export function registrationSentence(registration: Registration): RegistrationSentence {
  if (!registration) return { key: 'patientProfile.approval.online', withDate: false };
  if (registration.linkKind === 'COMPANY_REGISTRATION') return { key: 'patientProfile.approval.poster', withDate: true };
  if (registration.linkName) return { key: 'patientProfile.approval.link', withDate: true, link: registration.linkName };
  if (registration.appointmentId) return { key: 'patientProfile.approval.qrCode', withDate: true };
  return { key: 'patientProfile.approval.registrationLink', withDate: true };
}

const MATCH_ORDER = ['PHONE', 'NATIONAL_ID', 'NAME'] as const;
const MATCH_TEXT = {
  PHONE: 'patientProfile.approval.samePhone',
  NATIONAL_ID: 'patientProfile.approval.sameNationalId',
  NAME: 'patientProfile.approval.sameName',
} as const;

/** The text that leads a duplicate's line: the strongest of its matches. */
export function duplicateLead(matchedOn: readonly (typeof MATCH_ORDER)[number][]): string {
  const strongest = MATCH_ORDER.find((match) => matchedOn.includes(match)) ?? 'NAME';
  return MATCH_TEXT[strongest];
}
