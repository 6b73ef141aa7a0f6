import type { PatientMiniFieldsFragment } from '../../../src/gql/graphql';
import { useT } from '../../../foundation/i18n/useLocale';
import { nameLanguage } from '../../../foundation/patientNames/displayNames';
import { FormDialog } from '../../../foundation/dialogs/FormDialog';
import { useMerge } from './useMerge';

export interface MergeDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  readonly patients: readonly PatientMiniFieldsFragment[];
  readonly allowDelete: boolean;
  /** Opens the pending merges list. */
  readonly onOpenPending: () => void;
}

function RecordChoice({ legend, name, patients, value, onChange, disabled }: {
  readonly legend: string;
  readonly name: string;
  readonly patients: readonly PatientMiniFieldsFragment[];
  readonly value: string | null;
  readonly onChange: (id: string) => void;
  readonly disabled: boolean;
}) {
  const t = useT();
  return (
    <fieldset className="dialog__field" disabled={disabled}>
      <legend>{legend}</legend>
      {patients.map((patient) => (
        <label key={patient.id} className="tool-popover__choice">
          <input type="radio" name={name} checked={value === patient.id} onChange={() => onChange(patient.id)} />
          <span lang={nameLanguage(patient.displayName)} dir="auto">
            {patient.displayName}
          </span>
          <span className="tool-panel__muted">
            {patient.fileNumber > 0
              ? t('patientTools.duplicates.fileNumber', { fileNumber: String(patient.fileNumber) })
              : t(patient.isPending ? 'patientTools.duplicates.pending' : 'patientTools.duplicates.temporary')}
          </span>
        </label>
      ))}
    </fieldset>
  );
}

/** Merges one record of a duplicate group into another. */
export function MergeDialog({ open, onOpenChange, patients, allowDelete, onOpenPending }: MergeDialogProps) {
  const t = useT();
  const merge = useMerge(patients, open, allowDelete, () => onOpenChange(false));
  const others = patients.filter((patient) => patient.id !== merge.keepId);
  return (
    <FormDialog
      open={open}
      onClose={() => onOpenChange(false)}
      busy={merge.busy}
      title={t('patientTools.merge.title')}
      submitLabel={t('patientTools.merge.confirm')}
      cancelLabel={t('patientTools.cancel')}
      canSubmit={merge.sourceId !== null && merge.problem?.linkToPending !== true}
      onSubmit={merge.merge}
    >
      <RecordChoice
        legend={t('patientTools.merge.keep')}
        name="merge-keep"
        patients={patients}
        value={merge.keepId}
        onChange={merge.chooseKeep}
        disabled={merge.busy}
      />
      {patients.length > 2 && (
        <RecordChoice
          legend={t('patientTools.merge.source')}
          name="merge-source"
          patients={others}
          value={merge.sourceId}
          onChange={merge.chooseSource}
          disabled={merge.busy}
        />
      )}
      <p className="dialog__description">{t('patientTools.merge.effect', { source: merge.sourceName, target: merge.targetName })}</p>
      {merge.problem && (
        <div className="dialog__error" role="alert">
          <p className="dialog__error">{merge.problem.text}</p>
          {merge.problem.linkToPending && (
            <button
              type="button"
              className="button button--quiet"
              onClick={() => {
                onOpenChange(false);
                onOpenPending();
              }}
            >
              {t('patientTools.merge.openPending')}
            </button>
          )}
        </div>
      )}
    </FormDialog>
  );
}
