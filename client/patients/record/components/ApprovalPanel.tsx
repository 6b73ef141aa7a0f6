import { Link } from '@tanstack/react-router';
import { useState } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import type { useApprovalPanel } from '../useApprovalPanel';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';

export interface ApprovalPanelProps {
  readonly patientId: string;
  readonly name: string;
  readonly facts: ReturnType<typeof useApprovalPanel>;
  readonly mayApprove: boolean;
  readonly mayReject: boolean;
  readonly mayEdit: boolean;
  readonly busy: boolean;
  readonly onApprove: () => Promise<unknown>;
  readonly onReject: () => Promise<unknown>;
}

export function ApprovalPanel({ patientId, name, facts, mayApprove, mayReject, mayEdit, busy, onApprove, onReject }: ApprovalPanelProps) {
  const t = useT();
  const [asking, setAsking] = useState(false);
  return (
    <section className="record-approval card" aria-labelledby="record-approval-title">
      <h2 id="record-approval-title" className="record-approval__title">{t('patientProfile.approval.title')}</h2>
      <p>{facts.story}</p>
      <h3 className="record-approval__subtitle">{t('patientProfile.approval.entered')}</h3>
      <dl className="record-fields">
        {facts.entered.map((row) => (
          <div key={row.label} className="record-fields__row">
            <dt>{row.label}</dt>
            <dd>
              {row.value}
              {'note' in row && row.note && <span className="record-fields__note"> {row.note}</span>}
            </dd>
          </div>
        ))}
      </dl>
      {facts.matches.length > 0 && (
        <div className="record-approval__duplicates">
          <ul>
            {facts.matches.map((match) => (
              <li key={match.key}>
                {match.lead}{' '}
                {match.patient ? (
                  <Link to="/patients/$patientId" params={{ patientId: match.patient.id }}>
                    {match.patient.displayName}
                  </Link>
                ) : null}{' '}
                {match.text}
              </li>
            ))}
          </ul>
          <p className="record-approval__hint">{t('patientProfile.approval.duplicateHint')}</p>
        </div>
      )}
      {mayApprove ? (
        <div className="record-approval__actions">
          <button type="button" className="button" disabled={busy} onClick={() => void onApprove()}>
            {t('patientProfile.approval.approve')}
          </button>
          {mayEdit && (
            <Link to="/patients/$patientId/edit" params={{ patientId }} className="button button--quiet">
              {t('patientProfile.approval.editDetails')}
            </Link>
          )}
          {mayReject && (
            <button type="button" className="button button--quiet" disabled={busy} onClick={() => setAsking(true)}>
              {t('patientProfile.approval.reject')}
            </button>
          )}
        </div>
      ) : (
        <p>{t('patientProfile.approval.noRight')}</p>
      )}
      <ConfirmDialog
        open={asking}
        title={t('patientProfile.approval.rejectTitle', { name })}
        body={t('patientProfile.approval.rejectBody')}
        confirmLabel={t('patientProfile.approval.reject')}
        busy={busy}
        onConfirm={() => void onReject().finally(() => setAsking(false))}
        onCancel={() => setAsking(false)}
      />
    </section>
  );
}
