import { useId } from 'react';
import { formFailure } from '../../foundation/forms/showSaveFailure';
import { useFieldError } from '../../foundation/forms/useFieldError';
import { FieldError } from '../../foundation/forms/FieldError';
import { useT } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import { ConfirmDialog } from '../../foundation/dialogs/ConfirmDialog';
import { FormDialog } from '../../foundation/dialogs/FormDialog';
import { PatientPicker } from '../../patients/public';
import type { AppointmentDialogFieldsFragment, BranchCalendarQuery } from '../../src/gql/graphql';
import { SmsQuestion } from '../sms/SmsQuestion';
import { ConflictList } from './ConflictList';
import { CustomFields } from './CustomFields';
import { RepeatFields } from './RepeatFields';
import { AppointmentHistory } from './sections/AppointmentHistory';
import { LinkedRecords } from './sections/LinkedRecords';
import { SeriesList } from './sections/SeriesList';
import { MAX_ASSISTANTS, type AppointmentDraft } from './appointmentForm';
import { useAppointmentForm, type AppointmentFormSettings } from './useAppointmentForm';

/** The statuses a booking may start in. */
const BOOKING_STATUSES = ['OPEN', 'PLANNED', 'CONFIRMED'] as const;

export interface AppointmentFormProps extends Omit<AppointmentFormSettings, 'appointment' | 'customFields'> {
  readonly customFields: readonly (AppointmentFormSettings['customFields'][number] & { readonly name: string; readonly options: readonly string[]; readonly order: number })[];
  readonly open: boolean;
  readonly appointment: AppointmentDialogFieldsFragment | null;
  readonly calendar: BranchCalendarQuery['branchCalendar'];
  readonly appointmentTypes: readonly { readonly id: string; readonly value: string; readonly order: number }[];
}

/** The appointment dialog once what it is filled from has loaded: the form, the conflicts and the footer. */
export function AppointmentForm({ open, calendar, appointmentTypes, ...settings }: AppointmentFormProps) {
  const t = useT();
  const id = useId();
  const { me, formatters } = useShell();
  const dialog = useAppointmentForm(settings);
  const { form, mode, editable } = dialog;
  const error = useFieldError(form);
  const values = form.watch();
  const { appointment } = settings;
  const slotSeconds = settings.schedule.slotMinutes * 60;
  const field = (name: string) => `${id}-${name}`;
  const invalid = (name: keyof AppointmentDraft) => (error(name) === null ? undefined : true);
  const rooms = calendar.rooms.filter((room) => !room.isDisabled || room.id === values.roomId);
  const assistants = calendar.assistants.filter((assistant) => assistant.id !== values.doctorId);
  const moreHasValue = values.repeatKind !== 'NONE' || values.title !== '' || values.details !== '' || values.alertNote !== '' || values.isUrgent || values.isOnline;
  const moreHasError = ['repeatKind', 'title', 'details', 'alertNote', 'isUrgent', 'isOnline'].some((name) => error(name as keyof AppointmentDraft) !== null);
  const submitKey = editable ? `appointments.dialog.submit.${mode}${dialog.overriding ? 'Anyway' : ''}` : 'common.close';

  return (
    <FormDialog
      open={open}
      onClose={settings.onClose}
      size="wide"
      busy={dialog.busy}
      title={t(editable ? `appointments.dialog.title.${mode}` : 'appointments.dialog.title.view')}
      failure={formFailure(form)}
      dirty={editable && form.formState.isDirty}
      submitLabel={t(submitKey)}
      canSubmit={!dialog.blocked}
      onSubmit={editable ? dialog.submit : settings.onClose}
      extraActions={
        dialog.mayDelete ? (
          <button type="button" className="button button--danger" disabled={dialog.busy} onClick={dialog.askDelete}>
            {t('appointments.dialog.delete.action')}
          </button>
        ) : undefined
      }
    >
      {!editable && appointment && (
        <p className="dialog__notice" role="status">
          {t('appointments.dialog.readOnly', { status: t(`appointments.status.${appointment.status}`) })}
        </p>
      )}
      {editable && calendar.rooms.length === 0 && <p className="dialog__notice">{t('appointments.dialog.noRooms')}</p>}
      <fieldset className="appointment-dialog__fields" disabled={!editable || dialog.busy}>
        <div className="dialog__field">
          <label htmlFor={field('patient')}>{t('appointments.dialog.patient')}</label>
          <PatientPicker
            id={field('patient')}
            value={values.patientId}
            onChange={(patientId) => form.setValue('patientId', patientId, { shouldDirty: true })}
            branchId={settings.branchId}
            disabled={!editable}
            invalid={invalid('patientId')}
          />
          <FieldError text={error('patientId')} />
        </div>
        <div className="dialog__field">
          <label htmlFor={field('doctor')}>{t('appointments.dialog.doctor')}</label>
          <select id={field('doctor')} value={values.doctorId} aria-invalid={invalid('doctorId')} onChange={(event) => dialog.chooseDoctor(event.target.value)}>
            <option value="">{t('appointments.dialog.chooseDoctor')}</option>
            {calendar.doctors.map((doctor) => (
              <option key={doctor.user.id} value={doctor.user.id}>
                {doctor.user.name}
              </option>
            ))}
          </select>
          <FieldError text={error('doctorId')} />
        </div>
        {assistants.length > 0 && (
          <fieldset className="dialog__field" aria-invalid={invalid('assistantIds')}>
            <legend>{t('appointments.dialog.assistants')}</legend>
            {assistants.map((assistant) => {
              const chosen = values.assistantIds.includes(assistant.id);
              return (
                <label key={assistant.id}>
                  <input
                    type="checkbox"
                    checked={chosen}
                    disabled={!chosen && values.assistantIds.length >= MAX_ASSISTANTS}
                    onChange={() =>
                      form.setValue('assistantIds', chosen ? values.assistantIds.filter((each) => each !== assistant.id) : [...values.assistantIds, assistant.id], {
                        shouldDirty: true,
                      })
                    }
                  />
                  {assistant.name}
                </label>
              );
            })}
            <FieldError text={error('assistantIds')} />
          </fieldset>
        )}
        <div className="dialog__field">
          <label htmlFor={field('room')}>{t('appointments.dialog.room')}</label>
          <select id={field('room')} aria-invalid={invalid('roomId')} {...form.register('roomId')}>
            <option value="">{t('appointments.dialog.none')}</option>
            {rooms.map((room) => (
              <option key={room.id} value={room.id}>
                {room.name}
              </option>
            ))}
          </select>
          <FieldError text={error('roomId')} />
        </div>
        <div className="dialog__field">
          <label htmlFor={field('type')}>{t('appointments.dialog.type')}</label>
          <select id={field('type')} aria-invalid={invalid('typeId')} {...form.register('typeId')}>
            <option value="">{t('appointments.dialog.none')}</option>
            {[...appointmentTypes]
              .sort((a, b) => a.order - b.order)
              .map((type) => (
                <option key={type.id} value={type.id}>
                  {type.value}
                </option>
              ))}
          </select>
          <FieldError text={error('typeId')} />
        </div>
        <div className="appointment-dialog__times">
          <div className="dialog__field">
            <label htmlFor={field('date')}>{t('appointments.dialog.date')}</label>
            <input id={field('date')} type="date" dir="ltr" aria-invalid={invalid('date')} {...form.register('date')} />
            <FieldError text={error('date')} />
          </div>
          <div className="dialog__field">
            <label htmlFor={field('start')}>{t('appointments.dialog.start')}</label>
            <input
              id={field('start')}
              type="time"
              dir="ltr"
              step={slotSeconds}
              value={values.startTime}
              aria-invalid={invalid('startTime')}
              onChange={(event) => dialog.typeStart(event.target.value)}
            />
            <FieldError text={error('startTime')} />
          </div>
          <div className="dialog__field">
            <label htmlFor={field('end')}>{t('appointments.dialog.end')}</label>
            <input
              id={field('end')}
              type="time"
              dir="ltr"
              step={slotSeconds}
              value={values.endTime}
              aria-invalid={invalid('endTime')}
              onChange={(event) => dialog.typeEnd(event.target.value)}
            />
            <FieldError text={error('endTime')} />
          </div>
        </div>
        <p className="dialog__hint">{t('appointments.dialog.timeZone', { zone: me.company.timeZone })}</p>
        {mode !== 'edit' && (
          <div className="dialog__field">
            <label htmlFor={field('status')}>{t('appointments.dialog.status')}</label>
            <select id={field('status')} aria-invalid={invalid('status')} {...form.register('status')}>
              {BOOKING_STATUSES.map((status) => (
                <option key={status} value={status}>
                  {t(`appointments.status.${status}`)}
                </option>
              ))}
            </select>
            <FieldError text={error('status')} />
          </div>
        )}
        <label>
          <input
            type="checkbox"
            checked={values.notifySms}
            disabled={!dialog.messagingAvailable}
            onChange={(event) => form.setValue('notifySms', event.target.checked, { shouldDirty: true })}
          />
          {t('appointments.dialog.notifySms')}
          {!dialog.messagingAvailable && <span className="appointment-dialog__soon">{t('appointments.sms.comingSoon')}</span>}
        </label>
        <label>
          <input
            type="checkbox"
            checked={values.notifyWhatsapp}
            disabled={!dialog.messagingAvailable}
            onChange={(event) => form.setValue('notifyWhatsapp', event.target.checked, { shouldDirty: true })}
          />
          {t('appointments.dialog.notifyWhatsapp')}
          {!dialog.messagingAvailable && <span className="appointment-dialog__soon">{t('appointments.sms.comingSoon')}</span>}
        </label>
        <CustomFields form={form} fields={settings.customFields} error={(name) => error(name as keyof AppointmentDraft)} id={field} />
        <details open={moreHasValue || moreHasError || undefined}>
          <summary>{t('appointments.dialog.more')}</summary>
          {mode === 'create' && <RepeatFields form={form} values={values} error={error('repeatKind')} id={field} />}
          <div className="dialog__field">
            <label htmlFor={field('title')}>{t('appointments.dialog.appointmentTitle')}</label>
            <input id={field('title')} dir="auto" maxLength={200} aria-invalid={invalid('title')} {...form.register('title')} />
            <FieldError text={error('title')} />
          </div>
          <div className="dialog__field">
            <label htmlFor={field('details')}>{t('appointments.dialog.details')}</label>
            <textarea id={field('details')} dir="auto" rows={3} maxLength={2000} aria-invalid={invalid('details')} {...form.register('details')} />
            <FieldError text={error('details')} />
          </div>
          <div className="dialog__field">
            <label htmlFor={field('alertNote')}>{t('appointments.dialog.alertNote')}</label>
            <input id={field('alertNote')} dir="auto" maxLength={500} aria-invalid={invalid('alertNote')} {...form.register('alertNote')} />
            <FieldError text={error('alertNote')} />
          </div>
          <label>
            <input type="checkbox" {...form.register('isUrgent')} />
            {t('appointments.dialog.urgent')}
          </label>
          <label>
            <input type="checkbox" {...form.register('isOnline')} />
            {t('appointments.dialog.online')}
          </label>
        </details>
      </fieldset>
      {editable && <ConflictList conflicts={dialog.conflicts} date={values.date} />}
      {dialog.blocked && (
        <p className="dialog__error" role="alert">
          {t('appointments.dialog.blocked')}
        </p>
      )}
      {appointment && (
        <p className="dialog__hint">
          {t('appointments.dialog.stamps', { createdAt: formatters.dateTime(appointment.createdAt), updatedAt: formatters.dateTime(appointment.updatedAt) })}
        </p>
      )}
      {appointment && (
        <>
          {appointment.seriesId && <SeriesList appointmentId={appointment.id} />}
          <LinkedRecords appointmentId={appointment.id} />
          <AppointmentHistory appointmentId={appointment.id} />
        </>
      )}
      <ConfirmDialog
        open={dialog.confirmingDelete}
        title={t('appointments.dialog.delete.title')}
        body={t('appointments.dialog.delete.body')}
        confirmLabel={t('appointments.dialog.delete.confirm')}
        tone="danger"
        onConfirm={dialog.deleteVisit}
        onCancel={dialog.cancelDelete}
      />
      <SmsQuestion question={dialog.smsQuestion} />
    </FormDialog>
  );
}
