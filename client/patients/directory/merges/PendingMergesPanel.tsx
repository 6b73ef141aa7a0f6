import { useState } from 'react';
import type { PatientMergesQuery } from '../../../src/gql/graphql';
import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';
import { useT } from '../../../foundation/i18n/useLocale';
import { hasAnyOf } from '../../../foundation/shell/access/accessLevel';
import { useShell } from '../../../foundation/shell/context/useShell';
import { useAllowDelete } from '../bulk/usePatientToolsSettings';
import type { PanelProps } from '../directoryTypes';
import { MiniPatientHead, MiniPatientRow } from '../duplicates/DuplicatesPanel';
import { PanelPager } from '../duplicates/PanelPager';
import { usePendingMerges } from './usePendingMerges';
import '../bulk/tools.css';

type PendingMerge = PatientMergesQuery['patientMerges']['items'][number];

/** The `merges` list: merges requested but not finished, to finish (where the clinic allows deleting) or cancel. */
export function PendingMergesPanel({ search, onChange }: PanelProps) {
  const t = useT();
  const { granted, formatters } = useShell();
  const page = search.page ?? 1;
  const pending = usePendingMerges(page, onChange);
  const mayAct = hasAnyOf(granted, ['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']) && hasAnyOf(granted, 'DELETE_PATIENTS_DETAILS');
  const allowDelete = useAllowDelete(mayAct);
  const [finishing, setFinishing] = useState<PendingMerge | null>(null);
  const failureText = (merge: PendingMerge) =>
    pending.failure?.mergeId === merge.id ? pending.failure.text : null;

  if (pending.error) return <QueryErrorNotice error={pending.error} onRetry={pending.retry} />;
  return (
    <div className="tool-panel" aria-busy={pending.loading}>
      {!pending.loading && pending.merges.length === 0 && <p className="tool-panel__muted">{t('patientTools.merges.none')}</p>}
      {pending.merges.map((merge) => (
        <section key={merge.id} className="tool-panel__group" aria-label={t('patientTools.merges.row', { source: merge.source.displayName, target: merge.target.displayName })}>
          <h3 className="tool-panel__heading">
            <span>{t('patientTools.merges.row', { source: merge.source.displayName, target: merge.target.displayName })}</span>
            <span className="tool-panel__muted">{t('patientTools.merges.requested', { date: formatters.date(merge.createdAt) })}</span>
          </h3>
          <table className="tool-panel__table">
            <MiniPatientHead />
            <tbody>
              <MiniPatientRow patient={merge.source} />
              <MiniPatientRow patient={merge.target} />
            </tbody>
          </table>
          {mayAct && (
            <div className="tool-dialog__actions">
              <button type="button" className="button tool-quiet" disabled={pending.busy} onClick={() => void pending.act(merge.id, 'cancel', merge.target.displayName)}>
                {t('patientTools.merges.cancel')}
              </button>
              {allowDelete && (
                <button type="button" className="button" disabled={pending.busy} onClick={() => setFinishing(merge)}>
                  {t('patientTools.merges.finish')}
                </button>
              )}
            </div>
          )}
          {failureText(merge) !== null && finishing === null && (
            <p className="tool-panel__error" role="alert">
              {failureText(merge)}
            </p>
          )}
        </section>
      ))}
      <PanelPager page={page} total={pending.total} onPage={(next) => onChange({ page: next })} />
      {finishing && (
        <ConfirmDialog
          open
          busy={pending.busy}
          title={t('patientTools.merges.finishTitle')}
          body={t('patientTools.merge.effect', { source: finishing.source.displayName, target: finishing.target.displayName })}
          confirmLabel={t('patientTools.merges.finish')}
          error={failureText(finishing)}
          onConfirm={async () => {
            if (await pending.act(finishing.id, 'finish', finishing.target.displayName)) setFinishing(null);
          }}
          onCancel={() => setFinishing(null)}
        />
      )}
    </div>
  );
}
