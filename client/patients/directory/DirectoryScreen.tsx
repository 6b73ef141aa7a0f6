import { useCallback, useMemo, useRef } from 'react';
import { QueryErrorNotice } from '../../foundation/api/QueryErrorNotice';
import { ConfirmDialog } from '../../foundation/dialogs/ConfirmDialog';
import { useLocale } from '../../foundation/i18n/useLocale';
import { patientDisplayNames } from '../../foundation/patientNames/displayNames';
import { hasAnyOf } from '../../foundation/shell/access/accessLevel';
import { useShell } from '../../foundation/shell/context/useShell';
import { ComingSoonCard } from '../../foundation/shell/screens/ComingSoonCard';
import { InAppLink } from '../../foundation/workspace/links/InAppLink';
import { BulkBar } from './bulk/BulkBar';
import { useAllowDelete } from './bulk/usePatientToolsSettings';
import { DuplicatesPanel } from './duplicates/DuplicatesPanel';
import { ExportButton } from './export/ExportButton';
import { GroupsPanel } from './groups/GroupsPanel';
import { PendingMergesPanel } from './merges/PendingMergesPanel';
import { listColumns, tableId } from './columns';
import { ColumnMenu } from './components/ColumnMenu';
import { DirectoryFooter } from './components/DirectoryFooter';
import { FilterChips } from './components/FilterChips';
import { FiltersPopover } from './components/FiltersPopover';
import { ListTabs } from './components/ListTabs';
import { PatientTable } from './components/PatientTable';
import { ReviewActions } from './components/ReviewActions';
import { QuickCards } from './components/QuickCards';
import { SearchBox } from './components/SearchBox';
import { cardChange, cardIsOn, listChange, sortChange } from './directoryChanges';
import type { DirectoryList } from './directoryTypes';
import { filterChips } from './filterChips';
import { useColumnChoice } from './useColumnChoice';
import { useDirectory } from './useDirectory';
import { useDirectoryAddress } from './useDirectoryAddress';
import { usePendingReview } from './usePendingReview';
import { useSearchBox } from './useSearchBox';
import { useTableFocus } from './useTableFocus';
import { useTagOptions } from './useTagOptions';
import './directory.css';

/** `/patients`: the clinic's patients a page at a time, with lists, quick filters, search, filters and a selection. */
export function DirectoryScreen() {
  const { t, locale } = useLocale();
  const { me, granted, branch } = useShell();
  const { search, change } = useDirectoryAddress();
  const directory = useDirectory(search, change);
  const list: DirectoryList = search.list ?? 'all';
  const mayRemind = hasAnyOf(granted, 'VIEW_PATIENTS_REMINDER');
  const mayCreate = hasAnyOf(granted, ['ADD_NEW_PATIENT', 'ADD_PATIENTS_DETAILS']);
  const mayApprove = hasAnyOf(granted, 'CONFIRM_PATIENT_DETAILS');
  const mayPrint = hasAnyOf(granted, 'VIEW_DOWNLOAD');
  const reviewing = list === 'pending' && mayApprove;
  const mayReject = useAllowDelete(reviewing);
  const review = usePendingReview();

  const { hidden, setHidden } = useColumnChoice(tableId(list));
  const columns = useMemo(() => listColumns(list, mayApprove), [list, mayApprove]);
  const visibleColumns = useMemo(() => columns.filter((column) => !hidden.has(column)), [columns, hidden]);
  const { tags, failed: tagsFailed } = useTagOptions();
  const chips = useMemo(() => filterChips(search, { branches: me.branches, tags }), [search, me.branches, tags]);

  const selectedIds = useMemo(() => [...directory.selectedIds], [directory.selectedIds]);

  const searchInput = useRef<HTMLInputElement>(null);
  const { loading, items } = directory;
  const table = useTableFocus({ searchInput, committed: search.q ?? '', loading, rowCount: items.length });
  const commit = useCallback((text: string) => change({ q: text === '' ? undefined : text }), [change]);
  const box = useSearchBox({ input: searchInput, committed: search.q ?? '', commit, enterTable: table.enterTable });

  return (
    <div className="directory">
      <div className="directory__header">
        <div className="directory__actions">
          {directory.showsTable && <ExportButton filter={directory.filter} sort={directory.sort} />}
          {mayPrint && directory.showsTable && (
            <button type="button" className="directory-button" onClick={() => window.print()}>
              {t('patients.directory.print')}
            </button>
          )}
          {mayCreate && (
            <InAppLink to="/patients/new" className="button">
              {t('patients.directory.newPatient')}
            </InAppLink>
          )}
        </div>
      </div>

      <ListTabs
        list={list}
        mayRemind={mayRemind}
        onList={(next) => change(listChange(next))}
        due={search.due ?? 'week'}
        onDue={(due) => change({ due: due === 'week' ? undefined : due })}
      />

      {list === 'remind' && <ComingSoonCard icon="patients" title="patients.directory.lists.remind" />}
      {list === 'duplicates' && <DuplicatesPanel search={search} branchId={directory.branchId} onChange={change} />}
      {list === 'merges' && <PendingMergesPanel search={search} branchId={directory.branchId} onChange={change} />}
      {list === 'groups' && <GroupsPanel search={search} branchId={directory.branchId} onChange={change} />}

      {directory.showsTable && (
        <>
          <QuickCards counts={directory.counts} isOn={(card) => cardIsOn(card, search)} onToggle={(card) => change(cardChange(card, search))} />
          <div className="directory__tools">
            <SearchBox input={searchInput} text={box.text} onType={box.type} onClear={box.clear} onKeyDown={box.onKeyDown} />
            <FiltersPopover
              search={search}
              branches={me.branches}
              currentBranchId={branch?.id ?? null}
              tags={tags}
              tagsFailed={tagsFailed}
              onChange={change}
            />
            <ColumnMenu columns={columns} hidden={hidden} onToggle={setHidden} />
          </div>
          <FilterChips chips={chips} onChange={change} />
          {selectedIds.length > 0 && <BulkBar selectedIds={selectedIds} list={list} onDone={directory.clearSelection} />}
          <div className="directory-print-area">
            {directory.error ? (
              <QueryErrorNotice error={directory.error} onRetry={directory.retry} />
            ) : (
              <>
                <PatientTable
                  body={table.body}
                  columns={visibleColumns}
                  items={items}
                  sort={directory.sort}
                  onSort={(field) => change(sortChange(field, directory.sort))}
                  selectedIds={directory.selectedIds}
                  onToggleRow={directory.toggleSelected}
                  onTogglePage={directory.togglePageSelected}
                  onRowKeyDown={table.onRowKeyDown}
                  busy={loading}
                  renderReview={(patient) => (
                    <ReviewActions
                      busy={review.busy}
                      mayReject={mayReject}
                      onApprove={() => review.approve(patient.id)}
                      onReject={() => review.askReject({ id: patient.id, name: patientDisplayNames(patient, locale).primary })}
                    />
                  )}
                />
                {!loading && items.length === 0 && <p className="directory__empty">{t('patients.directory.table.empty')}</p>}
                {loading && items.length === 0 && <p className="directory__empty">{t('patients.directory.table.loading')}</p>}
              </>
            )}
          </div>
          <DirectoryFooter
            total={directory.total}
            page={directory.page}
            pageSize={directory.pageSize}
            branchName={directory.branchName}
            onPage={(page) => change({ page })}
            onPageSize={(size) => change({ size })}
          />
        </>
      )}

      <ConfirmDialog
        open={review.rejecting !== null}
        busy={review.busy}
        title={t('patients.directory.review.rejectTitle')}
        body={t('patients.directory.review.rejectText', { name: review.rejecting?.name ?? '' })}
        confirmLabel={t('patients.directory.review.reject')}
        error={review.rejectError}
        onConfirm={review.reject}
        onCancel={review.closeReject}
      />
    </div>
  );
}
