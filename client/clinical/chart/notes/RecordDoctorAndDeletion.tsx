import { useController, type UseFormReturn } from 'react-hook-form';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';
import { FieldError } from '../../../foundation/forms/FieldError';
import { useFieldError } from '../../../foundation/forms/useFieldError';
import { useT } from '../../../foundation/i18n/useLocale';
import type { DoctorOption } from './recordDoctors';
import { RecordDoctorVisit } from './RecordDoctorVisit';

/** The fields every tooth record's form holds under these names. */
export interface ToothRecordValues {
  doctorId: string | null;
  appointmentId: string | null;
}

export interface RecordDoctorAndDeletionProps<TInput extends ToothRecordValues> {
  readonly form: UseFormReturn<TInput, unknown, TInput>;
  /** The visit the record may be linked to. */
  readonly visitId: string | null;
  readonly busy: boolean;
  readonly deletion: { readonly confirming: boolean; readonly confirm: () => void; readonly cancel: () => void };
  readonly doctors: readonly DoctorOption[];
  /** The catalogue prefix of the record's delete question: `<prefix>.deleteTitle`, `.deleteBody`, `.delete`. */
  readonly deleteTexts: string;
}

/** The closing part of a tooth record's dialog: doctor and visit, a refusal about the tooth, and the delete question. */
export function RecordDoctorAndDeletion<TInput extends ToothRecordValues>({
  form,
  visitId,
  busy,
  deletion,
  doctors,
  deleteTexts,
}: RecordDoctorAndDeletionProps<TInput>) {
  const t = useT();
  // Each record's form holds these two fields by these names; the form library cannot follow that through TInput.
  const record = form as unknown as UseFormReturn<ToothRecordValues>;
  const doctor = useController({ control: record.control, name: 'doctorId' }).field;
  const visit = useController({ control: record.control, name: 'appointmentId' }).field;
  const fieldError = useFieldError(record);
  return (
    <>
      <RecordDoctorVisit
        doctors={doctors}
        doctorId={doctor.value}
        onDoctorChange={doctor.onChange}
        doctorRef={doctor.ref}
        visitId={visitId}
        linked={visit.value !== null}
        onLinkedChange={(linked) => visit.onChange(linked ? visitId : null)}
        visitRef={visit.ref}
        disabled={busy}
        doctorError={fieldError('doctorId')}
        visitError={fieldError('appointmentId')}
      />
      <FieldError text={fieldError('root.tooth')} />
      <ConfirmDialog
        open={deletion.confirming}
        title={t(`${deleteTexts}.deleteTitle`)}
        body={t(`${deleteTexts}.deleteBody`)}
        confirmLabel={t(`${deleteTexts}.delete`)}
        tone="danger"
        onConfirm={deletion.confirm}
        onCancel={deletion.cancel}
      />
    </>
  );
}
