import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';
import { bilingualName } from '../../../foundation/i18n/languages';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { ToothHistoryDocument, type ToothFindingFieldsFragment } from '../../../src/gql/graphql';
import { formatTooth, type ToothNotation } from '../../teeth/notation';
import type { FindingMark, OperationMark } from '../chartTypes';
import { toothText } from '../toothText';
import { SurfacePicker } from './SurfacePicker';
import { ToothHistory, type HistoryCanals, type HistoryNote } from './ToothHistory';

export interface ChartAbilities {
  record: boolean;
  edit: boolean;
  remove: boolean;
  createNote: boolean;
  editNote: boolean;
  createCanal: boolean;
  editCanal: boolean;
}

export interface ToothPanelProps {
  patientId: string;
  tooth: number;
  parts: readonly string[];
  notation: ToothNotation;
  findings: FindingMark[];
  operations: OperationMark[];
  can: ChartAbilities;
  onPartsChange: (parts: string[]) => void;
  onRecord: () => void;
  onEdit: (finding: ToothFindingFieldsFragment) => void;
  onResolve: (id: string) => void;
  onDelete: (id: string) => void;
  /** Opens the note dialog: null for a new note. */
  onNote: (note: HistoryNote | null) => void;
  /** Opens the canal record dialog: null for a new record. */
  onCanals: (record: HistoryCanals | null) => void;
}

/** One selected tooth: its name, the surface picker, the actions, its findings and planned treatment, its history. */
export function ToothPanel(props: ToothPanelProps) {
  const { t, locale } = useLocale();
  const text = toothText(t, locale);
  const { tooth, can } = props;
  const history = useQuery(ToothHistoryDocument, { variables: { patientId: props.patientId, tooth } });
  const [deleting, setDeleting] = useState<FindingMark | null>(null);
  const full = (id: string) => history.data?.toothHistory.findings.find((finding) => finding.id === id);
  const planned = props.operations.filter((operation) => operation.status === 'PLANNED' || operation.status === 'IN_PROGRESS');
  const findingTitle = (finding: FindingMark) =>
    text.findingTitle(
      finding.accessible ? bilingualName(finding.conditionName, finding.conditionNameAr, locale) : t(`chart.effect.${finding.toothEffect}`),
      finding.parts,
      finding.tooth ?? null,
    );

  return (
    <section className="tooth-panel" aria-labelledby="tooth-panel-title">
      <h3 id="tooth-panel-title">{t('toothPanel.selected')}</h3>
      <p className="tooth-panel__name">
        <strong dir="ltr">{formatTooth(tooth, props.notation)}</strong> {text.name(tooth)}
      </p>
      <SurfacePicker tooth={tooth} parts={props.parts} onChange={props.onPartsChange} />
      <div className="chart-actions">
        {can.record && (
          <button type="button" className="button" onClick={props.onRecord}>
            {t('toothPanel.actions.record')}
          </button>
        )}
        {can.createNote && (
          <button type="button" className="button" onClick={() => props.onNote(null)}>
            {t('toothPanel.actions.addNote')}
          </button>
        )}
        {can.createCanal && (
          <button type="button" className="button" onClick={() => props.onCanals(null)}>
            {t('toothPanel.actions.canals')}
          </button>
        )}
      </div>
      <h4>{t('toothPanel.findings.title')}</h4>
      {props.findings.length === 0 ? (
        <p className="chart-muted">{t('toothPanel.findings.none')}</p>
      ) : (
        <ul className="chart-list">
          {props.findings.map((finding) => {
            const stored = full(finding.id);
            return (
              <li key={finding.id} className="tooth-panel__finding">
                <span>{findingTitle(finding)}</span>
                {finding.accessible && (
                  <span className="chart-actions">
                    {can.edit && (
                      <button type="button" className="chart-link" onClick={() => props.onResolve(finding.id)}>
                        {t('toothPanel.finding.resolve')}
                      </button>
                    )}
                    {can.edit && stored && (
                      <button type="button" className="chart-link" onClick={() => props.onEdit(stored)}>
                        {t('toothPanel.finding.edit')}
                      </button>
                    )}
                    {can.remove && (
                      <button type="button" className="chart-link" onClick={() => setDeleting(finding)}>
                        {t('toothPanel.finding.delete')}
                      </button>
                    )}
                  </span>
                )}
              </li>
            );
          })}
        </ul>
      )}
      <h4>{t('toothPanel.planned.title')}</h4>
      {planned.length === 0 ? (
        <p className="chart-muted">{t('toothPanel.planned.none')}</p>
      ) : (
        <ul className="chart-list">
          {planned.map((operation) => (
            <li key={operation.id}>
              {operation.accessible && operation.procedureName
                ? bilingualName(operation.procedureName, operation.procedureNameAr, locale)
                : t(`chart.effect.${operation.toothEffect}`)}
              {' · '}
              {t(`chart.status.${operation.status}`)}
            </li>
          ))}
        </ul>
      )}
      <ToothHistory
        tooth={tooth}
        history={history.data?.toothHistory}
        error={history.error}
        onRetry={() => void history.refetch().catch(() => undefined)}
        onEditFinding={can.edit ? props.onEdit : null}
        onEditNote={can.editNote ? props.onNote : null}
        onEditCanals={can.editCanal ? props.onCanals : null}
      />
      <ConfirmDialog
        open={deleting !== null}
        title={t('toothPanel.finding.deleteTitle')}
        body={deleting ? t('toothPanel.finding.deleteBody', { finding: findingTitle(deleting) }) : ''}
        confirmLabel={t('toothPanel.finding.delete')}
        tone="danger"
        onConfirm={() => {
          if (deleting) props.onDelete(deleting.id);
          setDeleting(null);
        }}
        onCancel={() => setDeleting(null)}
      />
    </section>
  );
}
