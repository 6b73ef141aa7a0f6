import { useCallback } from 'react';
import { useSave } from '../../foundation/api/useSave';
import { useT } from '../../foundation/i18n/useLocale';
import { SetAppointmentStatusDocument } from '../../src/gql/graphql';
import type { AppointmentStatus } from '../shared/appointmentStatus';
import { appointmentKeys } from '../shared/appointmentKeys';

/** Moves an appointment to another status; says "Status changed to …", or the refusal's message, in a toast. */
export function useStatusChange() {
  const t = useT();
  const save = useSave(SetAppointmentStatusDocument, { invalidates: appointmentKeys.all, failureToast: true });
  const { run } = save;
  const change = useCallback(
    (id: string, status: AppointmentStatus) =>
      run({ id, status }, { success: (data) => t('calendar.statusChanged', { status: t(`appointments.status.${data.setAppointmentStatus.status}`) }) }),
    [run, t],
  );
  return { busy: save.busy, change };
}
