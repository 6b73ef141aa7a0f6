import type { KeyboardEvent, ReactNode, RefObject } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { patientDisplayNames } from '../../../foundation/patientNames/displayNames';
import type { PatientListItemFragment } from '../../../src/gql/graphql';
import { COLUMN_SORT, type ColumnId } from '../columns';
import type { DirectorySort, DirectorySortField } from '../directoryTypes';
import { PatientCell } from './PatientCell';

export interface PatientTableProps {
  readonly body: RefObject<HTMLTableSectionElement | null>;
  readonly columns: readonly ColumnId[];
  readonly items: readonly PatientListItemFragment[];
  readonly sort: DirectorySort;
  readonly onSort: (field: DirectorySortField) => void;
  readonly selectedIds: ReadonlySet<string>;
  readonly onToggleRow: (id: string) => void;
  readonly onTogglePage: () => void;
  readonly onRowKeyDown: (event: KeyboardEvent<HTMLTableRowElement>, index: number) => void;
  readonly busy: boolean;
  /** The actions of the review column, for a pending patient. */
  readonly renderReview: (patient: PatientListItemFragment) => ReactNode;
}

/** The page of patients: sortable headers, a selection column and one focusable row per patient. */
export function PatientTable(props: PatientTableProps) {
  const { body, columns, items, sort, onSort, selectedIds, onToggleRow, onTogglePage, onRowKeyDown, busy, renderReview } = props;
  const { t, locale } = useLocale();
  const pageSelected = items.length > 0 && items.every((item) => selectedIds.has(item.id));
  const someSelected = items.some((item) => selectedIds.has(item.id));
  return (
    <table className="directory-table" aria-label={t('patients.directory.table.label')} aria-busy={busy}>
      <thead>
        <tr>
          <th scope="col" className="directory-table__select">
            <input
              type="checkbox"
              aria-label={t('patients.directory.table.selectPage')}
              checked={pageSelected}
              ref={(box) => {
                if (box) box.indeterminate = someSelected && !pageSelected;
              }}
              onChange={onTogglePage}
            />
          </th>
          {columns.map((column) => {
            const field = COLUMN_SORT[column];
            const label = t(`patients.directory.columns.${column}`);
            if (!field) return <th key={column} scope="col">{label}</th>;
            const active = sort.field === field;
            const ariaSort = active ? (sort.direction === 'ASC' ? 'ascending' : 'descending') : 'none';
            return (
              <th key={column} scope="col" aria-sort={ariaSort}>
                <button type="button" className="directory-table__sort" onClick={() => onSort(field)}>
                  {label}
                  {active && <span aria-hidden="true">{sort.direction === 'ASC' ? ' ▲' : ' ▼'}</span>}
                </button>
              </th>
            );
          })}
        </tr>
      </thead>
      <tbody ref={body}>
        {items.map((patient, index) => (
          <tr
            key={patient.id}
            data-row=""
            tabIndex={index === 0 ? 0 : -1}
            data-selected={selectedIds.has(patient.id) || undefined}
            onKeyDown={(event) => onRowKeyDown(event, index)}
          >
            <td className="directory-table__select">
              <input
                type="checkbox"
                aria-label={t('patients.directory.table.selectRow', { name: patientDisplayNames(patient, locale).primary })}
                checked={selectedIds.has(patient.id)}
                onChange={() => onToggleRow(patient.id)}
              />
            </td>
            {columns.map((column) => (
              <td key={column} className={`directory-table__${column}`}>
                <PatientCell column={column} patient={patient} review={column === 'review' ? renderReview(patient) : undefined} />
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
