import { useId, type Ref } from 'react';
import { FieldError } from '../../../foundation/forms/FieldError';
import { useT } from '../../../foundation/i18n/useLocale';
import type { DoctorOption } from './recordDoctors';

export interface RecordDoctorVisitProps {
  readonly doctors: readonly DoctorOption[];
  readonly doctorId: string | null;
  readonly onDoctorChange: (doctorId: string | null) => void;
  /** The doctor choice, focused when a save is refused for it. */
  readonly doctorRef?: Ref<HTMLSelectElement>;
  /** The visit the record may be linked to; without one the visit choice is not shown. */
  readonly visitId: string | null;
  readonly linked: boolean;
  readonly onLinkedChange: (linked: boolean) => void;
  readonly visitRef?: Ref<HTMLInputElement>;
  readonly disabled: boolean;
  readonly doctorError?: string | null;
  readonly visitError?: string | null;
}

/** The doctor of a tooth record ("Not chosen": the signed-in user) and whether it is linked to the page's visit. */
export function RecordDoctorVisit(props: RecordDoctorVisitProps) {
  const t = useT();
  const doctorFieldId = useId();
  const visitFieldId = useId();
  return (
    <>
      <div className="dialog__field">
        <label htmlFor={doctorFieldId}>{t('toothPanel.note.doctor')}</label>
        <select
          id={doctorFieldId}
          ref={props.doctorRef}
          value={props.doctorId ?? ''}
          disabled={props.disabled}
          aria-invalid={props.doctorError ? true : undefined}
          onChange={(event) => props.onDoctorChange(event.target.value === '' ? null : event.target.value)}
        >
          <option value="">{t('toothPanel.note.noDoctor')}</option>
          {props.doctors.map((doctor) => (
            <option key={doctor.id} value={doctor.id}>
              {doctor.name}
            </option>
          ))}
        </select>
        <FieldError text={props.doctorError} />
      </div>
      {props.visitId !== null && (
        <div className="dialog__check">
          <input
            id={visitFieldId}
            ref={props.visitRef}
            type="checkbox"
            checked={props.linked}
            disabled={props.disabled}
            aria-invalid={props.visitError ? true : undefined}
            onChange={(event) => props.onLinkedChange(event.target.checked)}
          />
          <label htmlFor={visitFieldId}>{t('toothPanel.note.linkedVisit')}</label>
          <FieldError text={props.visitError} />
        </div>
      )}
    </>
  );
}
