import { useQuery } from '@apollo/client/react';
import { useEffect, useRef, useState } from 'react';
import { PatientAppointmentsDocument } from '../../src/gql/graphql';
import { useAppointmentDialog } from '../dialogStore/appointmentDialogStore';

export const PATIENT_APPOINTMENTS_PAGE = 20;
/** A patient's list spans every visit the clinic has on record, past and booked ahead. */
const EVER = { from: '1900-01-01T00:00:00.000Z', to: '2200-01-01T00:00:00.000Z' };

/** A patient's visits, a page at a time, read again whenever the appointment dialog closes. */
export function usePatientAppointments(patientId: string) {
  const [page, setPage] = useState(1);
  const list = useQuery(PatientAppointmentsDocument, {
    variables: { filter: { patientId, ...EVER }, page: { page, pageSize: PATIENT_APPOINTMENTS_PAGE } },
  });
  const { isOpen } = useAppointmentDialog();
  const wasOpen = useRef(isOpen);
  const { refetch } = list;
  useEffect(() => {
    if (wasOpen.current && !isOpen) void refetch();
    wasOpen.current = isOpen;
  }, [isOpen, refetch]);
  const data = list.data?.appointments;
  return {
    items: data?.items ?? [],
    page,
    pages: data ? Math.max(1, Math.ceil(data.total / PATIENT_APPOINTMENTS_PAGE)) : 1,
    setPage,
    loading: list.loading && !data,
    error: list.error,
    retry: () => void refetch(),
  };
}
