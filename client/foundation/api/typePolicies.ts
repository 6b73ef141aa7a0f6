import { isReference, type TypePolicies } from '@apollo/client/cache';
import type { FieldMergeFunction } from '@apollo/client/cache';

/** Types without an id of their own: one object per parent field, merged field by field. */
const UNKEYED_MERGED_TYPES = [
  'CompanySettings',
  'Dashboard',
  'TodayPanel',
  'Me',
  'AttendancePoint',
  'MyAttendance',
  'AttendanceSettings',
  'DoctorPercentageSet',
  'ResolvedPrice',
  'AppointmentLinked',
  'PerioSummary',
  'CompanyStorage',
  'TimelinePage',
  'InventorySettings',
] as const;

/** A branch calendar's doctors are the incoming list, each entry merged with the cached entry for the same user. */
const mergeDoctorsByUser: FieldMergeFunction<unknown[], unknown[]> = (existing, incoming, { readField, mergeObjects }) => {
  const previous = existing ?? [];
  const userKeyOf = (entry: unknown): string | undefined => {
    const user = readField<unknown>('user', entry as never);
    if (isReference(user)) return user.__ref;
    const id = user ? readField<unknown>('id', user as never) : undefined;
    return typeof id === 'string' || typeof id === 'number' ? String(id) : undefined;
  };
  return incoming.map((entry) => {
    const key = userKeyOf(entry);
    const match = key === undefined ? undefined : previous.find((old) => userKeyOf(old) === key);
    return match === undefined ? entry : mergeObjects(match as never, entry as never);
  });
};

export const typePolicies: TypePolicies = {
  ...Object.fromEntries(UNKEYED_MERGED_TYPES.map((type) => [type, { keyFields: false, merge: true }])),
  BranchCalendar: { keyFields: ['branchId'], fields: { doctors: { merge: mergeDoctorsByUser } } },
  PatientChart: { keyFields: ['patientId'] },
  PatientMedical: { keyFields: ['patientId'] },
  PatientSummary: { keyFields: ['patientId'] },
  ToothHistory: { keyFields: ['patientId', 'tooth'] },
  BranchPriceLists: { keyFields: ['branchId'] },
};
