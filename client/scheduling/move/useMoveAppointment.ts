import { useApolloClient } from '@apollo/client/react';
import { useCallback } from 'react';
import { toast } from 'sonner';
import { invalidate } from '../../foundation/cache/invalidate';
import { useSave } from '../../foundation/api/useSave';
import { useT } from '../../foundation/i18n/useLocale';
import { MoveAppointmentDocument, type BranchCalendarQuery } from '../../src/gql/graphql';
import type { MoveInput } from '../calendar/dragMath';
import type { CalendarVisit } from '../calendar/calendarModel';
import { appointmentDialog } from '../dialogStore/appointmentDialogStore';
import { appointmentKeys } from '../shared/appointmentKeys';
import { conflictKinds } from './conflictTexts';

type Calendar = BranchCalendarQuery['branchCalendar'];

/** The visit as the move will leave it, shown at once while the service decides. */
export function movedVisit(visit: CalendarVisit, input: MoveInput, calendar: Pick<Calendar, 'rooms' | 'doctors'>) {
  const { doctorName: _name, ...fields } = visit;
  const room = input.roomId === undefined ? visit.room : calendar.rooms.find((each) => each.id === input.roomId) ?? null;
  const doctor = input.doctorId === undefined ? visit.doctor : (calendar.doctors.find((each) => each.user.id === input.doctorId)?.user ?? visit.doctor);
  return {
    ...fields,
    __typename: 'Appointment' as const,
    startsAt: input.startsAt,
    endsAt: input.endsAt,
    roomId: room?.id ?? null,
    room: room ? { __typename: 'Room' as const, id: room.id, name: room.name } : null,
    doctorId: doctor.id,
    doctor: { __typename: 'StaffMember' as const, id: doctor.id, name: doctor.name, color: doctor.color },
  };
}

/**
 * Moves or resizes a visit from the grid: the block shows its new place at once and goes back when the service
 * refuses. A refusal for conflicts opens the appointment dialog at the dropped values, where the user sees them and may
 * save anyway (while no dialog is mounted, the conflicts are said in a toast); any other refusal is said in a toast.
 */
export function useMoveAppointment(calendar: Pick<Calendar, 'rooms' | 'doctors'> | undefined) {
  const client = useApolloClient();
  const t = useT();
  const save = useSave(MoveAppointmentDocument, { idempotencyKey: 'idempotencyKey' });
  return useCallback(
    async (visit: CalendarVisit, input: MoveInput) => {
      if (!calendar) return;
      const outcome = await save.run(
        { id: visit.id, input, overrideConflicts: false },
        { optimisticResponse: { moveAppointment: movedVisit(visit, input, calendar) }, after: () => void invalidate(client, appointmentKeys.all) },
      );
      if (outcome.status !== 'failed') return;
      const conflicts = outcome.failure.error.code === 'CONFLICT' ? conflictKinds(outcome.failure.error.extensions) : [];
      if (conflicts.length > 0 && appointmentDialog.state.hosted) {
        appointmentDialog.open({
          appointmentId: visit.id,
          startsAt: input.startsAt,
          endsAt: input.endsAt,
          ...(input.roomId === undefined ? {} : { roomId: input.roomId }),
          ...(input.doctorId === undefined ? {} : { doctorId: input.doctorId }),
        });
        return;
      }
      // Without the dialog to show them, the conflicts are said by their own texts.
      toast.error(conflicts.length > 0 ? conflicts.map((kind) => t(`appointments.conflict.${kind}`)).join('. ') : outcome.failure.text);
    },
    [calendar, client, save, t],
  );
}
