import { Link } from '@tanstack/react-router';
import { useState } from 'react';
import type { DuplicatePatientGroupsQuery, PatientMiniFieldsFragment } from '../../../src/gql/graphql';
import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import { useT } from '../../../foundation/i18n/useLocale';
import { nameLanguage } from '../../../foundation/patientNames/displayNames';
import { hasAnyOf } from '../../../foundation/shell/access/accessLevel';
import { useShell } from '../../../foundation/shell/context/useShell';
import { PhoneText } from '../../phone/PhoneText';
import { useAllowDelete } from '../bulk/usePatientToolsSettings';
import type { PanelProps } from '../directoryTypes';
import { MergeDialog } from './MergeDialog';
import { PanelPager } from './PanelPager';
import { useDuplicateGroups } from './useDuplicateGroups';
import '../bulk/tools.css';

type DuplicateGroup = DuplicatePatientGroupsQuery['duplicatePatientGroups']['items'][number];

/** A patient's row in a duplicate group or a pending merge. */
export function MiniPatientRow({ patient }: { readonly patient: PatientMiniFieldsFragment }) {
  const t = useT();
  const { formatters } = useShell();
  return (
    <tr>
      <td>
        <Link to="/patients/$patientId" params={{ patientId: patient.id }} lang={nameLanguage(patient.displayName)} dir="auto">
          {patient.displayName}
        </Link>
      </td>
      <td>
        {patient.fileNumber > 0 && <bdi>{patient.fileNumber}</bdi>}
        {patient.fileNumber === 0 && !patient.isPending && <span className="tool-panel__badge">{t('patientTools.duplicates.temporary')}</span>}
        {patient.isPending && <span className="tool-panel__badge">{t('patientTools.duplicates.pending')}</span>}
      </td>
      <td>{patient.phone1 ? <PhoneText phone={patient.phone1} /> : null}</td>
      <td>{patient.branch.name}</td>
      <td>{formatters.date(patient.createdAt)}</td>
      <td>{patient.lastAppointmentAt ? formatters.date(patient.lastAppointmentAt) : ''}</td>
    </tr>
  );
}

export function MiniPatientHead() {
  const t = useT();
  return (
    <thead>
      <tr>
        {(['name', 'fileNumber', 'phone', 'branch', 'registered', 'lastVisit'] as const).map((column) => (
          <th key={column} scope="col">
            {t(`patientTools.duplicates.columns.${column}`)}
          </th>
        ))}
      </tr>
    </thead>
  );
}

function GroupCard({ group, mayMerge, onMerge }: { readonly group: DuplicateGroup; readonly mayMerge: boolean; readonly onMerge: () => void }) {
  const t = useT();
  const heading = t(`patientTools.duplicates.reason.${group.matchedOn}`);
  return (
    <section className="tool-panel__group" aria-label={heading}>
      <h3 className="tool-panel__heading">
        <span>{heading}</span>
        {mayMerge && group.patients.length > 1 && (
          <button type="button" className="button tool-quiet" onClick={onMerge}>
            {t('patientTools.merge.open')}
          </button>
        )}
      </h3>
      <table className="tool-panel__table">
        <MiniPatientHead />
        <tbody>
          {group.patients.map((patient) => (
            <MiniPatientRow key={patient.id} patient={patient} />
          ))}
        </tbody>
      </table>
    </section>
  );
}

/** The `duplicates` list: groups of records that look like the same person, 25 groups a page, with merging. */
export function DuplicatesPanel({ search, onChange }: PanelProps) {
  const t = useT();
  const { granted } = useShell();
  const page = search.page ?? 1;
  const duplicates = useDuplicateGroups(page, onChange);
  const mayMerge = hasAnyOf(granted, ['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']) && hasAnyOf(granted, 'DELETE_PATIENTS_DETAILS');
  const allowDelete = useAllowDelete(mayMerge);
  const [merging, setMerging] = useState<DuplicateGroup | null>(null);

  if (duplicates.error) return <QueryErrorNotice error={duplicates.error} onRetry={duplicates.retry} />;
  return (
    <div className="tool-panel" aria-busy={duplicates.loading}>
      {!duplicates.loading && duplicates.groups.length === 0 && <p className="tool-panel__muted">{t('patientTools.duplicates.none')}</p>}
      {duplicates.groups.map((group) => (
        <GroupCard key={`${group.matchedOn}:${group.key}`} group={group} mayMerge={mayMerge} onMerge={() => setMerging(group)} />
      ))}
      <PanelPager page={page} total={duplicates.total} onPage={(next) => onChange({ page: next })} />
      <MergeDialog
        open={merging !== null}
        onOpenChange={(open) => !open && setMerging(null)}
        patients={merging?.patients ?? []}
        allowDelete={allowDelete}
        onOpenPending={() => onChange({ list: 'merges' })}
      />
    </div>
  );
}
