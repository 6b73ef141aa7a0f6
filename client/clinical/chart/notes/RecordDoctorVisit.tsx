import { useId } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import type { DoctorOption } from './recordDoctors';

export interface RecordDoctorVisitProps {
  readonly doctors: readonly DoctorOption[];
  readonly doctorId: string | null;
  readonly onDoctorChange: (doctorId: string | null) => void;
  /** The visit the record may be linked to; without one the visit choice is not shown. */
  readonly visitId: string | null;
  readonly linked: boolean;
  readonly onLinkedChange: (linked: boolean) => void;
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
        {props.doctorError && <p className="dialog__error" role="alert">{props.doctorError}</p>}
      </div>
      {props.visitId !== null && (
        <div className="dialog__check">
          <input
            id={visitFieldId}
            type="checkbox"
            checked={props.linked}
            disabled={props.disabled}
            onChange={(event) => props.onLinkedChange(event.target.checked)}
          />
          <label htmlFor={visitFieldId}>{t('toothPanel.note.linkedVisit')}</label>
          {props.visitError && <p className="dialog__error" role="alert">{props.visitError}</p>}
        </div>
      )}
    </>
  );
}
