import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { useCallback, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { QueryErrorNotice } from '../../foundation/api/QueryErrorNotice';
import { useLocale } from '../../foundation/i18n/useLocale';
import { usePermission } from '../../foundation/shell/access/usePermission';
import { useShell } from '../../foundation/shell/context/useShell';
import type { ChartFilter } from '../teeth/chartLayout';
import { formatTeeth } from '../teeth/teethText';
import { toothFacts } from '../teeth/toothFacts';
import './chart.css';
import { DentitionSwitch } from './components/DentitionSwitch';
import { FindingDialog, type FindingDialogTarget } from './components/FindingDialog';
import { Legend } from './components/Legend';
import { Odontogram } from './components/Odontogram';
import { QuickTool } from './components/QuickTool';
import { ToothPanel } from './components/ToothPanel';
import type { HistoryCanals, HistoryNote } from './components/ToothHistory';
import { CanalRecordDialog } from './canals/CanalRecordDialog';
import { NoteDialog } from './notes/NoteDialog';
import { defaultFindingDoctor } from './findingInput';
import { ViewFilterMenu } from './components/ViewFilterMenu';
import { WholeMouthPanel } from './components/WholeMouthPanel';
import { wholeMouthSummary } from './summary';
import { useChartData, useDeleteAllowed, useDoctorsToday } from './useChartData';
import { useChartSelection } from './useChartSelection';
import { togglePrimary, useDentition } from './useDentition';
import { useFindingActions } from './useFindingActions';
import { useQuickPaint } from './useQuickPaint';

export type { ChartFilter };

type ToothDialog =
  | { kind: 'note'; tooth: number; note: HistoryNote | null }
  | { kind: 'canals'; tooth: number; record: HistoryCanals | null };

export interface ChartTabProps {
  patientId: string;
  /** The appointment the user came from; clinical entries made here are attached to it. */
  appointmentId: string | null;
  /** The view filter and "Show rejected", kept in the record's address. */
  filter: ChartFilter;
  showRejected: boolean;
  onViewChange: (view: { filter: ChartFilter; showRejected: boolean }) => void;
}

/** The patient's dental chart. */
export function ChartTab({ patientId, appointmentId, filter, showRejected, onViewChange }: ChartTabProps) {
  const { t, dir } = useLocale();
  const data = useChartData(patientId, filter, showRejected);
  const { chart, layout, notation } = data;
  const selection = useChartSelection(layout);
  const findingActions = useFindingActions();
  const dentition = useDentition(patientId);
  const deleteAllowed = useDeleteAllowed();
  const can = {
    record: usePermission('ADD_CONDITIONS'),
    edit: usePermission('EDIT_CONDITIONS'),
    remove: usePermission('DELETE_CONDITIONS') && deleteAllowed,
    createNote: usePermission('CREATE_NEW_NOTE'),
    editNote: usePermission('EDIT_NOTE'),
    createCanal: usePermission('CREATE_NEW_CANAL'),
    editCanal: usePermission('EDIT_CANAL'),
  };
  const { me } = useShell();
  const doctorsToday = useDoctorsToday();
  const defaultDoctorId = defaultFindingDoctor(me.user.id, doctorsToday);
  const [toothDialog, setToothDialog] = useState<ToothDialog | null>(null);
  const canChangeDentition = usePermission(['EDIT_CONDITIONS', 'EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']);
  const [dialog, setDialog] = useState<FindingDialogTarget | null>(null);
  const [menuTooth, setMenuTooth] = useState<number | null>(null);
  const [followFocus, setFollowFocus] = useState(false);
  const panel = useRef<HTMLElement>(null);

  // Leaving the patient closes what was open for them.
  const [shownPatient, setShownPatient] = useState(patientId);
  if (shownPatient !== patientId) {
    setShownPatient(patientId);
    setDialog(null);
    setToothDialog(null);
    setMenuTooth(null);
    selection.clear();
  }

  const { select } = selection;
  const onPainted = useCallback((teeth: number[]) => select(teeth), [select]);
  const quick = useQuickPaint({ patientId, appointmentId, selection: selection.selection, onPainted });
  const summary = useMemo(
    () => (layout && chart ? wholeMouthSummary(layout, chart.findings, chart.operations) : null),
    [layout, chart],
  );

  const openRecord = () => {
    if (!can.record) return;
    const current = selection.selection.teeth.length > 0 ? selection.selection : { teeth: [selection.focused], parts: [] };
    if (selection.selection.teeth.length === 0) selection.select([selection.focused]);
    setDialog({ kind: 'record', selection: current });
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (!(event.target instanceof HTMLButtonElement) || event.target.dataset.tooth === undefined) return;
    if (quick.armed !== null && !event.ctrlKey && !event.altKey && !event.metaKey) {
      if (event.key === ' ') {
        event.preventDefault();
        void quick.paint([selection.focused]);
        return;
      }
      if (event.key === 'Escape') {
        event.preventDefault();
        quick.arm(null);
        return;
      }
    }
    const command = selection.key(event);
    if (command === null) return;
    event.preventDefault();
    setFollowFocus(true);
    if (command.type === 'panel') panel.current?.focus();
    else if (command.type === 'record') openRecord();
  };

  if (data.error && !chart) {
    return <QueryErrorNotice error={data.error} onRetry={() => void data.refetch().catch(() => undefined)} />;
  }
  if (!chart || !layout || !summary) {
    return (
      <p className="chart-muted" role="status">
        {t('common.loading')}
      </p>
    );
  }

  const selectedTeeth = selection.selection.teeth;
  const single = selectedTeeth.length === 1 ? (selectedTeeth[0] ?? null) : null;
  const mixed = chart.effectiveDentition === 'MIXED';
  const menuFor = (code: number) => {
    const primary = toothFacts(code).primary;
    const position = code % 10;
    if (!mixed || !canChangeDentition || position > 5) return null;
    const primaryCode = primary ? code : code + 40;
    return (
      <DropdownMenu.Root open onOpenChange={(open) => !open && setMenuTooth(null)} dir={dir}>
        <DropdownMenu.Trigger asChild>
          <span className="chart-tooth__menu-anchor" />
        </DropdownMenu.Trigger>
        <DropdownMenu.Portal>
          <DropdownMenu.Content
            className="chart-menu"
            aria-label={t('chart.dentition.menu', { label: formatTeeth([code], notation) })}
            onCloseAutoFocus={(event) => event.preventDefault()}
          >
            <DropdownMenu.Item
              className="chart-menu__item"
              onSelect={() => void dentition.set('MIXED', togglePrimary(chart.primaryTeeth, primaryCode, !primary))}
            >
              {t(primary ? 'chart.dentition.permanentTooth' : 'chart.dentition.primaryTooth')}
            </DropdownMenu.Item>
          </DropdownMenu.Content>
        </DropdownMenu.Portal>
      </DropdownMenu.Root>
    );
  };
  const menuContent = menuTooth === null ? null : menuFor(menuTooth);

  return (
    <div className="chart-tab">
      <div className="chart-toolbar">
        <ViewFilterMenu filter={filter} showRejected={showRejected} onChange={onViewChange} />
        {chart.childTeethEnabled && canChangeDentition && (
          <DentitionSwitch
            stored={chart.dentition ?? null}
            effective={chart.effectiveDentition}
            age={data.age}
            busy={dentition.busy}
            onChange={(value) => void dentition.set(value, chart.primaryTeeth)}
          />
        )}
        {can.record && (
          <QuickTool
            armed={quick.armed}
            items={quick.items}
            itemId={quick.itemId}
            moreEffects={quick.moreEffects}
            onArm={quick.arm}
            onItem={quick.choose}
          />
        )}
      </div>
      <div className="chart-body">
        <div className="chart-drawing">
          <Odontogram
            layout={layout}
            selected={selectedTeeth}
            focused={selection.focused}
            followFocus={followFocus}
            painting={quick.armed !== null && quick.itemId !== null}
            onKeyDown={onKeyDown}
            onToothClick={(code, event) => {
              if (quick.armed !== null) return;
              selection.click(code, event.shiftKey);
            }}
            onToothFocus={selection.setFocused}
            onPaintStart={quick.start}
            onPaintEnter={quick.enter}
            onToothMenu={(code) => {
              selection.setFocused(code);
              setMenuTooth(code);
            }}
            menu={menuTooth !== null && menuContent !== null ? { code: menuTooth, content: menuContent } : null}
          />
          <Legend />
        </div>
        <aside className="chart-side" ref={panel} tabIndex={-1} aria-label={t('chart.title')}>
          {!can.record && <p className="chart-muted">{t('toothPanel.viewOnly')}</p>}
          {selectedTeeth.length === 0 && (
            <WholeMouthPanel
              summary={summary}
              notation={notation}
              onSelectTooth={(code) => {
                selection.select([code]);
                selection.setFocused(code);
              }}
            />
          )}
          {single !== null && (
            <ToothPanel
              key={single}
              patientId={patientId}
              tooth={single}
              parts={selection.selection.parts}
              notation={notation}
              findings={chart.findings.filter((finding) => finding.tooth === single)}
              operations={chart.operations.filter((operation) => operation.tooth === single)}
              can={can}
              onPartsChange={selection.pickParts}
              onRecord={openRecord}
              onEdit={(finding) => setDialog({ kind: 'edit', finding })}
              onResolve={(id) => void findingActions.resolve(id)}
              onDelete={(id) => void findingActions.remove(id)}
              onNote={(note) => setToothDialog({ kind: 'note', tooth: single, note })}
              onCanals={(record) => setToothDialog({ kind: 'canals', tooth: single, record })}
            />
          )}
          {selectedTeeth.length > 1 && (
            <section className="tooth-panel" aria-labelledby="chart-multi-title">
              <h3 id="chart-multi-title">{t('toothPanel.selectedCount', { count: selectedTeeth.length })}</h3>
              <p dir="ltr">{formatTeeth(selectedTeeth, notation)}</p>
              {can.record && (
                <div className="chart-actions">
                  <button type="button" className="button" onClick={openRecord}>
                    {t('toothPanel.actions.record')}
                  </button>
                </div>
              )}
            </section>
          )}
        </aside>
      </div>
      {dialog && (
        <FindingDialog
          key={dialog.kind === 'edit' ? dialog.finding.id : 'record'}
          patientId={patientId}
          appointmentId={appointmentId}
          notation={notation}
          target={dialog}
          onClose={() => setDialog(null)}
        />
      )}
      {toothDialog?.kind === 'note' && (
        <NoteDialog
          patientId={patientId}
          tooth={toothDialog.tooth}
          note={toothDialog.note}
          defaultDoctorId={defaultDoctorId}
          appointmentId={appointmentId}
          onClose={() => setToothDialog(null)}
        />
      )}
      {toothDialog?.kind === 'canals' && (
        <CanalRecordDialog
          patientId={patientId}
          tooth={toothDialog.tooth}
          record={toothDialog.record}
          defaultDoctorId={defaultDoctorId}
          appointmentId={appointmentId}
          onClose={() => setToothDialog(null)}
        />
      )}
    </div>
  );
}
