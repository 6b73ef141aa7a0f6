import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';
import { useT } from '../../../foundation/i18n/useLocale';
import type { ServerFieldError } from './recordErrors';
import type { DoctorOption } from './recordDoctors';
import { RecordDoctorVisit } from './RecordDoctorVisit';

/** What a tooth record's dialog holds that this part shows: its doctor, its visit, its refusals and its deletion. */
export interface ToothRecordForm {
  readonly draft: { readonly doctorId: string | null; readonly appointmentId: string | null };
  readonly visitId: string | null;
  readonly busy: boolean;
  readonly fieldErrors: Readonly<Record<string, ServerFieldError | undefined>>;
  readonly setDoctorId: (doctorId: string | null) => void;
  readonly setLinked: (linked: boolean) => void;
  readonly deletion: { readonly confirming: boolean; readonly confirm: () => void; readonly cancel: () => void };
}

export interface RecordDoctorAndDeletionProps {
  readonly form: ToothRecordForm;
  readonly doctors: readonly DoctorOption[];
  /** The catalogue prefix of the record's delete question: `<prefix>.deleteTitle`, `.deleteBody`, `.delete`. */
  readonly deleteTexts: string;
}

/** The closing part of a tooth record's dialog: doctor and visit, a refusal about the tooth, and the delete question. */
export function RecordDoctorAndDeletion({ form, doctors, deleteTexts }: RecordDoctorAndDeletionProps) {
  const t = useT();
  const errorText = (field: string) => {
    const error = form.fieldErrors[field];
    return error && t(error.messageKey);
  };
  const toothError = errorText('tooth');
  return (
    <>
      <RecordDoctorVisit
        doctors={doctors}
        doctorId={form.draft.doctorId}
        onDoctorChange={form.setDoctorId}
        visitId={form.visitId}
        linked={form.draft.appointmentId !== null}
        onLinkedChange={form.setLinked}
        disabled={form.busy}
        doctorError={errorText('doctorId')}
        visitError={errorText('appointmentId')}
      />
      {toothError && <p className="dialog__error" role="alert">{toothError}</p>}
      <ConfirmDialog
        open={form.deletion.confirming}
        title={t(`${deleteTexts}.deleteTitle`)}
        body={t(`${deleteTexts}.deleteBody`)}
        confirmLabel={t(`${deleteTexts}.delete`)}
        tone="danger"
        onConfirm={form.deletion.confirm}
        onCancel={form.deletion.cancel}
      />
    </>
  );
}
