import { Link } from '@tanstack/react-router';
import { useId, useState } from 'react';
import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { FamilyRelation } from '../../../src/gql/graphql';
import { PatientPicker, patientDisplayNames } from '../../public';
import { FAMILY_RELATIONS, useFamily } from '../family/useFamily';
import { relationLabel, relationOfLabel } from '../patientLabels';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';

export interface FamilyTabProps {
  readonly patientId: string;
  readonly mayEdit: boolean;
}

export function FamilyTab({ patientId, mayEdit }: FamilyTabProps) {
  const { t, locale } = useLocale();
  const family = useFamily(patientId);
  const [relativeId, setRelativeId] = useState<string | null>(null);
  const [relation, setRelation] = useState<FamilyRelation>('FATHER');
  const [isPrimary, setIsPrimary] = useState(false);
  const [removing, setRemoving] = useState<{ id: string; relativeId: string | null; name: string } | null>(null);
  const ids = { relation: useId(), primary: useId(), picker: useId() };

  const relationText = (value: FamilyRelation, inverse: boolean, name: string) =>
    inverse ? relationOfLabel(t, value, name) : relationLabel(t, value);

  if (family.error) return <QueryErrorNotice error={family.error} onRetry={family.retry} />;

  return (
    <div className="record-family">
      {family.items.length === 0 && !family.loading && <p className="record-tab__empty">{t('patientProfile.family.empty')}</p>}
      <ul className="record-family__list">
        {family.items.map((link) => {
          const name = link.relative ? patientDisplayNames(link.relative, locale).primary : '';
          return (
            <li key={link.id} className="record-family__link">
              <span className="record-family__relation">{relationText(link.relation, link.inverse, name)}</span>
              {link.relative ? (
                <>
                  <Link to="/patients/$patientId" params={{ patientId: link.relative.id }}>
                    {name}
                  </Link>
                  <span>{t('patientProfile.family.file', { fileNumber: link.relativeFileNumber })}</span>
                </>
              ) : (
                <span>{t('patientProfile.family.fileElsewhere', { fileNumber: link.relativeFileNumber, branch: link.relativeBranchName })}</span>
              )}
              {link.isPrimary && <span className="record-badge">{t('patientProfile.family.primary')}</span>}
              {mayEdit && (
                <button
                  type="button"
                  className="button button--quiet"
                  disabled={family.busy}
                  aria-label={t('patientProfile.family.remove', { name: name || String(link.relativeFileNumber) })}
                  onClick={() => setRemoving({ id: link.id, relativeId: link.relative?.id ?? null, name: name || String(link.relativeFileNumber) })}
                >
                  ✕
                </button>
              )}
            </li>
          );
        })}
      </ul>
      {mayEdit && (
        <form
          className="record-family__add card"
          onSubmit={(event) => {
            event.preventDefault();
            if (!relativeId) return;
            void family.add(relativeId, relation, isPrimary).then((added) => {
              if (!added) return;
              setRelativeId(null);
              setRelation('FATHER');
              setIsPrimary(false);
            });
          }}
        >
          <h3>{t('patientProfile.family.add')}</h3>
          <PatientPicker
            id={ids.picker}
            label={t('patientProfile.family.relative')}
            value={relativeId}
            onChange={setRelativeId}
            excludeIds={[patientId, ...family.linkedIds]}
          />
          <label htmlFor={ids.relation}>{t('patientProfile.family.relation')}</label>
          <select id={ids.relation} value={relation} onChange={(event) => setRelation(event.target.value as FamilyRelation)}>
            {FAMILY_RELATIONS.map((value) => (
              <option key={value} value={value}>
                {relationLabel(t, value)}
              </option>
            ))}
          </select>
          <label className="record-family__primary" htmlFor={ids.primary}>
            <input id={ids.primary} type="checkbox" checked={isPrimary} onChange={(event) => setIsPrimary(event.target.checked)} />
            {t('patientProfile.family.primaryContact')}
          </label>
          <button type="submit" className="button" disabled={family.busy || !relativeId}>
            {t('patientProfile.family.addButton')}
          </button>
        </form>
      )}
      {family.failure && (
        <p className="record-tab__failure" role="alert">
          {family.failure}
        </p>
      )}
      <ConfirmDialog
        open={removing !== null}
        title={t('patientProfile.family.removeTitle', { name: removing?.name ?? '' })}
        body={t('patientProfile.family.removeBody')}
        confirmLabel={t('patientProfile.family.removeConfirm')}
        tone="danger"
        busy={family.busy}
        onConfirm={() => removing && void family.remove(removing.id, removing.relativeId).finally(() => setRemoving(null))}
        onCancel={() => setRemoving(null)}
      />
    </div>
  );
}
