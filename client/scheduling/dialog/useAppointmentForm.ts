import { useMemo, useRef, useState } from 'react';
import { useSave, useSaveScope } from '../../foundation/api/useSave';
import { showSaveFailure, type ServerFieldPlacement } from '../../foundation/forms/showSaveFailure';
import { useZodForm } from '../../foundation/forms/useZodForm';
import { useT } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import { CreateAppointmentDocument, DeleteAppointmentDocument, RebookAppointmentDocument, SwitchAppointmentSmsOffDocument, UpdateAppointmentDocument } from '../../src/gql/graphql';
import { hasAnyOf } from '../../foundation/shell/access/accessLevel';
import { dialogMode, type AppointmentDialogInit } from '../dialogStore/appointmentDialogStore';
import { appointmentKeys } from '../shared/appointmentKeys';
import { mayBook, mayEdit } from '../shared/appointmentRights';
import { isTerminalStatus } from '../shared/appointmentStatus';
import type { Schedule } from '../shared/schedule';
import {
  appointmentInput,
  appointmentSchema,
  customFieldName,
  loadedInput,
  type AppointmentCustomField,
  type AppointmentDraft,
  type LoadedAppointment,
} from './appointmentForm';
import { dialogDefaults } from './dialogDefaults';
import { editDifference, editMovesStart } from './editDiff';
import { endKeepingLength, followDoctor } from './followChanges';
import { useConflictCheck } from './useConflictCheck';
import { useSmsQuestion } from '../sms/useSmsQuestion';
import type { AppointmentStatus } from '../shared/appointmentStatus';
import type { ScheduleDoctor } from '../shared/schedule';

/** The fields the dialog shows, in order (its custom fields last): the first one a refusal names takes the focus. */
const placement = (customFields: readonly AppointmentCustomField[]): ServerFieldPlacement<AppointmentDraft> => ({
  fields: ['patientId', 'doctorId', 'assistantIds', 'roomId', 'typeId', 'date', 'startTime', 'endTime', 'status', 'notifySms', 'notifyWhatsapp', 'title', 'details', 'alertNote', 'isUrgent', 'isOnline', 'repeatKind', ...customFields.map((field) => customFieldName(field.id))],
  rename: { startsAt: 'startTime', endsAt: 'endTime', repeat: 'repeatKind' },
  customField: customFieldName,
  message: () => 'errors.VALIDATION',
});

export interface AppointmentFormSettings {
  readonly init: AppointmentDialogInit;
  readonly appointment: (LoadedAppointment & { readonly id: string; readonly patient?: { readonly displayName: string } | null }) | null;
  readonly branchId: string;
  readonly schedule: Schedule;
  readonly today: string;
  readonly initialStatus: AppointmentStatus;
  /** The clinic lets records go to the recycle bin. */
  readonly allowDelete: boolean;
  readonly customFields: readonly AppointmentCustomField[];
  readonly firstFree: (doctor: ScheduleDoctor) => string | null;
  readonly onClose: () => void;
}

/**
 * The appointment dialog's state: its opening values, the times following the doctor and the start, the live conflict
 * check, and the one write of its mode (book, save the difference, rebook) with its refusal kept on the fields.
 */
export function useAppointmentForm({ init, appointment, branchId, schedule, today, initialStatus, allowDelete, customFields, firstFree, onClose }: AppointmentFormSettings) {
  const t = useT();
  const { me, granted } = useShell();
  const timeZone = me.company.timeZone;
  const mode = dialogMode(init);
  const editor = mayEdit(granted);
  const editable =
    mode === 'create' ? mayBook(granted) : mode === 'rebook' ? editor : editor && appointment !== null && !isTerminalStatus(appointment.status);
  const [defaults] = useState(() =>
    dialogDefaults({ mode, init, appointment, doctors: schedule.doctors, meId: me.user.id, timeZone, today, slotMinutes: schedule.slotMinutes, initialStatus, firstFree }),
  );
  const startIsAutomatic = useRef(defaults.startIsAutomatic);
  // In an edit the end is the visit's own: it never follows a doctor's usual length.
  const endTyped = useRef(mode === 'edit');
  const form = useZodForm(useMemo(() => appointmentSchema(timeZone, customFields), [timeZone, customFields]), defaults.draft);

  const values = form.watch();
  const inputText = JSON.stringify(appointmentInput(values, branchId, timeZone, customFields, mode === 'create'));
  const input = useMemo(() => JSON.parse(inputText) as ReturnType<typeof appointmentInput>, [inputText]);
  const check = useConflictCheck(editable ? input : null, mode === 'edit' ? (appointment?.id ?? null) : null);
  const conflicts = check.conflicts;
  const blocked = conflicts.length > 0 && !editor;

  const scope = useSaveScope();
  const settings = { scope, invalidates: appointmentKeys.all, idempotencyKey: 'idempotencyKey' } as const;
  const create = useSave(CreateAppointmentDocument, settings);
  const update = useSave(UpdateAppointmentDocument, settings);
  const rebook = useSave(RebookAppointmentDocument, settings);
  const remove = useSave(DeleteAppointmentDocument, settings);
  const smsOff = useSave(SwitchAppointmentSmsOffDocument, { scope });
  const sms = useSmsQuestion();
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const mayDelete = mode === 'edit' && appointment !== null && allowDelete && hasAnyOf(granted, ['DELETE_APPOINTMENTS', 'DELETE_APPOINTMENT']);

  /** Deleting tells the patient as a cancellation would; "Don't send" switches the visit's SMS off first. */
  const deleteVisit = async () => {
    setConfirmingDelete(false);
    if (!appointment || scope.flight.busy) return;
    const subject = {
      hasPatient: appointment.patientId != null,
      notifySms: appointment.notifySms,
      startsAt: appointment.startsAt,
      isTerminal: isTerminalStatus(appointment.status),
    };
    const answer = await sms.decide('CANCELED', subject, appointment.id, appointment.patient?.displayName ?? null);
    if (answer === 'abort') return;
    if (answer === 'switchOff') {
      const off = await smsOff.run({ id: appointment.id });
      if (off.status === 'failed') return showSaveFailure(form, off.failure);
    }
    const outcome = await remove.run({ id: appointment.id }, { success: 'appointments.dialog.deleted', after: onClose });
    if (outcome.status === 'saved') sms.succeeded();
    else if (outcome.status === 'failed') showSaveFailure(form, outcome.failure);
  };

  const set = <K extends keyof AppointmentDraft>(name: K, value: AppointmentDraft[K]) =>
    form.setValue(name as never, value as never, { shouldDirty: true, shouldValidate: form.formState.isSubmitted });

  const save = async (draft: AppointmentDraft) => {
    if (!editable || blocked || scope.flight.busy || sms.question !== null) return;
    const built = appointmentInput(draft, branchId, timeZone, customFields, mode === 'create');
    if (built === null) return;
    const overrideConflicts = conflicts.length > 0;
    const name = appointment?.patient && built.patientId === appointment.patientId ? appointment.patient.displayName : null;
    const subject = { hasPatient: built.patientId != null, notifySms: built.notifySms === true, startsAt: built.startsAt };
    let outcome;
    if (mode === 'edit' && appointment) {
      const { branchId: _branch, status: _status, ...difference } = editDifference(loadedInput(appointment, branchId, customFields), built);
      if (Object.keys(difference).length === 0) return onClose();
      if (editMovesStart(difference)) {
        const answer = await sms.decide('MOVED', { ...subject, previousStartsAt: appointment.startsAt }, appointment.id, name);
        if (answer === 'abort') return;
        // Switched off with the change itself, so the move cannot go out without it.
        if (answer === 'switchOff') difference.notifySms = false;
      }
      outcome = await update.run({ id: appointment.id, input: difference, overrideConflicts }, { success: 'appointments.dialog.saved', after: onClose });
    } else {
      const answer = await sms.decide('BOOKED', subject, null, name);
      if (answer === 'abort') return;
      const input = answer === 'switchOff' ? { ...built, notifySms: false } : built;
      if (answer === 'switchOff') form.setValue('notifySms', false, { shouldDirty: true });
      if (mode === 'rebook' && init.rebookFromId !== undefined) {
        outcome = await rebook.run({ canceledId: init.rebookFromId, input, overrideConflicts }, { success: 'appointments.dialog.rebooked', after: onClose });
      } else {
        outcome = await create.run(
          { input, overrideConflicts },
          {
            success: (data) => t('appointments.dialog.booked', { count: data.createAppointment.length }),
            after: (data) => {
              const first = data.createAppointment[0];
              if (first) init.onBooked?.(first.id);
              onClose();
            },
          },
        );
      }
    }
    if (outcome.status === 'saved') sms.succeeded();
    if (outcome.status !== 'failed') return;
    const { error } = outcome.failure;
    if (error.code === 'CONFLICT' && Array.isArray(error.extensions['conflicts'])) {
      scope.setFailure(null);
      check.refusedWith(error.extensions['conflicts']);
    } else showSaveFailure(form, outcome.failure, placement(customFields));
  };

  return {
    form,
    mode,
    editable,
    conflicts,
    blocked,
    /** The submit books (or saves) over the conflicts shown. */
    overriding: conflicts.length > 0 && editor,
    busy: scope.flight.busy,
    smsQuestion: sms.question,
    mayDelete,
    confirmingDelete,
    askDelete: () => setConfirmingDelete(true),
    cancelDelete: () => setConfirmingDelete(false),
    deleteVisit: () => void deleteVisit(),
    messagingAvailable: sms.available,
    submit: () => void form.handleSubmit(save)(),
    chooseDoctor: (doctorId: string) => {
      set('doctorId', doctorId);
      const doctor = schedule.doctors.find((each) => each.id === doctorId);
      const change = followDoctor(form.getValues(), doctor, {
        startIsAutomatic: startIsAutomatic.current,
        endTyped: endTyped.current,
        timeZone,
        today,
        slotMinutes: schedule.slotMinutes,
        firstFree,
      });
      for (const [name, value] of Object.entries(change)) set(name as keyof AppointmentDraft, value as never);
    },
    typeStart: (startTime: string) => {
      startIsAutomatic.current = false;
      const end = endTyped.current && mode !== 'edit' ? null : endKeepingLength(form.getValues(), startTime, timeZone);
      set('startTime', startTime);
      if (end !== null) set('endTime', end);
    },
    typeEnd: (endTime: string) => {
      endTyped.current = true;
      set('endTime', endTime);
    },
  };
}
