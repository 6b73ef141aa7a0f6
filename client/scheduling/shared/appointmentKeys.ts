import { queryKey } from '../../foundation/cache/queryKey';

/** The appointment query-key family: every list and record of appointments. Every appointment write drops it. */
export const appointmentKeys = {
  all: queryKey(['appointments'], [{ fieldName: 'appointments' }, { fieldName: 'appointment' }, { fieldName: 'repeatedAppointments' }]),
  one: (id: string) => queryKey(['appointments', id], [{ __typename: 'Appointment', id }]),
} as const;
