import { useState } from 'react';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { hasAnyOf } from '../../../foundation/shell/access/accessLevel';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { BulkBarProps } from '../directoryTypes';
import { availableBulkActions } from './bulkActions';
import { MAX_BULK_PATIENTS } from './bulkChange';
import { PractitionerMenu } from './PractitionerMenu';
import { RecallDateDialog } from './RecallDateDialog';
import { TagChooser } from './TagChooser';
import { useAllowDelete } from './usePatientToolsSettings';
import { useBulkChange } from './useBulkChange';
import './tools.css';

type Confirming = 'disable' | 'delete' | null;

/** The selection's count and the bulk changes the user may make to it. */
export function BulkBar({ selectedIds, list, onDone }: BulkBarProps) {
  const { t } = useLocale();
  const { granted } = useShell();
  const allowDelete = useAllowDelete(hasAnyOf(granted, 'DELETE_PATIENTS_DETAILS'));
  const actions = availableBulkActions(granted, list, allowDelete);
  const bulk = useBulkChange(selectedIds, onDone);
  const [confirming, setConfirming] = useState<Confirming>(null);
  const [recallOpen, setRecallOpen] = useState(false);
  const count = selectedIds.length;
  const failureText = bulk.failure?.text ?? null;

  const ask = (kind: 'disable' | 'delete') => {
    bulk.dismiss();
    setConfirming(kind);
  };

  const confirm = async (kind: 'disable' | 'delete') => {
    if (await bulk.apply({ kind })) setConfirming(null);
  };

  return (
    <div className="bulk-bar" role="region" aria-label={t('patientTools.bulk.label')} aria-busy={bulk.busy}>
      <span className="bulk-bar__count" role="status">
        {t('patientTools.bulk.selected', { count })}
      </span>
      {count > MAX_BULK_PATIENTS ? (
        <p className="bulk-bar__limit">{t('patientTools.bulk.tooMany', { max: MAX_BULK_PATIENTS })}</p>
      ) : (
        <div className="bulk-bar__actions">
          {actions.tags && (
            <>
              <TagChooser label={t('patientTools.bulk.addTags')} disabled={bulk.busy} onApply={(tagIds) => bulk.apply({ kind: 'addTags', tagIds })} />
              <TagChooser label={t('patientTools.bulk.removeTags')} disabled={bulk.busy} onApply={(tagIds) => bulk.apply({ kind: 'removeTags', tagIds })} />
            </>
          )}
          {actions.recall && (
            <button type="button" className="button tool-quiet" disabled={bulk.busy} onClick={() => setRecallOpen(true)}>
              {t('patientTools.bulk.recall')}
            </button>
          )}
          {actions.practitioner && (
            <PractitionerMenu disabled={bulk.busy} onChoose={(practitionerId) => void bulk.apply({ kind: 'practitioner', practitionerId })} />
          )}
          {actions.approve && (
            <button type="button" className="button tool-quiet" disabled={bulk.busy} onClick={() => void bulk.apply({ kind: 'approve' })}>
              {t('patientTools.bulk.approve')}
            </button>
          )}
          {actions.enable && (
            <button type="button" className="button tool-quiet" disabled={bulk.busy} onClick={() => void bulk.apply({ kind: 'enable' })}>
              {t('patientTools.bulk.enable')}
            </button>
          )}
          {actions.disable && (
            <button type="button" className="button tool-quiet" disabled={bulk.busy} onClick={() => ask('disable')}>
              {t('patientTools.bulk.disable')}
            </button>
          )}
          {actions.delete && (
            <button type="button" className="button tool-quiet" disabled={bulk.busy} onClick={() => ask('delete')}>
              {t('patientTools.bulk.delete')}
            </button>
          )}
        </div>
      )}
      {failureText !== null && confirming === null && (
        <p className="bulk-bar__error" role="alert">
          {failureText}
        </p>
      )}
      {confirming !== null && (
        <ConfirmDialog
          open
          busy={bulk.busy}
          title={t(`patientTools.bulk.${confirming}Title`, { count })}
          body={t(`patientTools.bulk.${confirming}Text`)}
          confirmLabel={t(`patientTools.bulk.${confirming}`)}
          tone={confirming === 'delete' ? 'danger' : 'normal'}
          error={bulk.failure?.change === confirming ? failureText : null}
          onConfirm={() => void confirm(confirming)}
          onCancel={() => setConfirming(null)}
        />
      )}
      <RecallDateDialog open={recallOpen} onOpenChange={setRecallOpen} patientIds={selectedIds} onSaved={onDone} />
    </div>
  );
}
