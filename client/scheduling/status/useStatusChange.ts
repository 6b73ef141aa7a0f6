import { useSave } from '../../foundation/api/useSave';
import { useT } from '../../foundation/i18n/useLocale';
import { SetAppointmentStatusDocument } from '../../src/gql/graphql';
import type { AppointmentStatus } from '../shared/appointmentStatus';
import { appointmentKeys } from '../shared/appointmentKeys';

/** Moves an appointment to another status; says "Status changed to …", or the refusal's message, in a toast. */
export function useStatusChange() {
  const t = useT();
  const save = useSave(SetAppointmentStatusDocument, { invalidates: appointmentKeys.all, failureToast: true });
  return {
    busy: save.busy,
    change: (id: string, status: AppointmentStatus) =>
      save.run(
        { id, status },
        { success: (data) => t('calendar.statusChanged', { status: t(`appointments.status.${data.setAppointmentStatus.status}`) }) },
      ),
  };
}
