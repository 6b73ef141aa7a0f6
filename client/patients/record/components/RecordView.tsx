import { useId, useMemo } from 'react';
import { ChartTab, type ChartTabProps, type ToothNotation } from '../../../clinical/public';
import { useShell } from '../../../foundation/shell/context/useShell';
import { AppointmentDialogHost, AppointmentsTab } from '../../../scheduling/public';
import { useModuleRegistry } from '../../../foundation/shell/modules/registry';
import type { PatientProfileFieldsFragment } from '../../../src/gql/graphql';
import { offeredTabs, pinnedTabs } from '../../../foundation/shell/modules/recordParts';
import { tabStrip, type RecordTabId } from '../recordTabs';
import { useApprovalPanel } from '../useApprovalPanel';
import { useHeaderFacts } from '../useHeaderFacts';
import type { useRecordAddress } from '../useRecordAddress';
import { useRecordActions } from '../useRecordActions';
import { useRecordAlerts } from '../useRecordAlerts';
import { AlertsStrip } from './AlertsStrip';
import { EditTagsControl } from './EditTagsControl';
import { ApprovalPanel } from './ApprovalPanel';
import { FamilyTab } from './FamilyTab';
import { HeaderActions } from './HeaderActions';
import { LogsTab } from './LogsTab';
import { OverviewTab } from './OverviewTab';
import { RecordHeader } from './RecordHeader';
import { RecordTabStrip } from './RecordTabStrip';
import { TabPlaceholder } from './TabPlaceholder';
import { TimelineTab } from './TimelineTab';

export interface RecordViewProps {
  readonly patient: PatientProfileFieldsFragment;
  readonly allowDelete: boolean;
  readonly notation: string;
  readonly address: ReturnType<typeof useRecordAddress>;
}

const NOTATIONS: ReadonlySet<string> = new Set(['FDI', 'UNIVERSAL', 'PALMER']);

export function RecordView({ patient, allowDelete, notation, address }: RecordViewProps) {
  const { granted } = useShell();
  const panelId = useId();
  const { search, openTab, change } = address;
  const registry = useModuleRegistry();
  const offered = useMemo(() => offeredTabs(granted, registry), [granted, registry]);
  const pinned = useMemo(() => pinnedTabs(registry), [registry]);
  const strip = tabStrip(offered, search.tab, pinned);
  const facts = useHeaderFacts(patient, allowDelete);
  const actions = useRecordActions(patient.id);
  const alerts = useRecordAlerts(patient.id, offered);

  const chartView: ChartTabProps['onViewChange'] = ({ filter, showRejected }) =>
    change({ chartFilter: filter === 'ALL' ? undefined : filter, rejected: showRejected ? true : undefined });

  const content = (tab: RecordTabId) => {
    switch (tab) {
      case 'overview':
        return <OverviewTab patient={patient} />;
      case 'chart':
        return (
          <ChartTab
            patientId={patient.id}
            appointmentId={search.appointmentId ?? null}
            filter={search.chartFilter ?? 'ALL'}
            showRejected={search.rejected === true}
            onViewChange={chartView}
          />
        );
      case 'appointments':
        return <AppointmentsTab patientId={patient.id} patientDisabled={patient.isDisabled} />;
      case 'family':
        return <FamilyTab patientId={patient.id} mayEdit={facts.may.edit} />;
      case 'logs':
        return <LogsTab patientId={patient.id} />;
      case 'timeline':
        return (
          <TimelineTab
            patientId={patient.id}
            offered={offered}
            notation={(NOTATIONS.has(notation) ? notation : 'FDI') as ToothNotation}
            onOpenTab={openTab}
          />
        );
      default:
        return <TabPlaceholder />;
    }
  };

  return (
    <div className={`record${strip.active === 'chart' ? ' record--wide' : ''}`}>
      {patient.isPending && (
        <PendingPanel
          patient={patient}
          name={facts.names.primary}
          may={facts.may}
          busy={actions.busy}
          onApprove={actions.approve}
          onReject={actions.reject}
        />
      )}
      <RecordHeader
        patient={patient}
        primary={facts.names.primary}
        secondary={facts.names.secondary}
        initials={facts.initials}
        badges={facts.badges}
        facts={facts.facts}
        lastVisit={facts.lastVisit}
        nextVisit={facts.nextVisit}
        recall={facts.recall}
        failure={actions.failure}
        editTags={facts.may.edit && <EditTagsControl current={patient.tags.map((tag) => tag.id)} busy={actions.busy} onSave={actions.setTags} />}
        alerts={<AlertsStrip items={alerts.items} error={alerts.error} onRetry={alerts.retry} onOpen={openTab} />}
        actions={
          <HeaderActions
            patientId={patient.id}
            name={facts.names.primary}
            fileNumber={patient.fileNumber}
            isDisabled={patient.isDisabled}
            recall={{ dueDate: patient.dueDate ?? null, dueNote: patient.dueNote ?? null }}
            may={facts.may}
            busy={actions.busy}
            onAssignFileNumber={actions.assignFileNumber}
            onSetDisabled={actions.setDisabled}
            onMoveToRecycleBin={actions.moveToRecycleBin}
            onRecallSaved={actions.refetch}
          />
        }
      />
      <RecordTabStrip strip={strip} panelId={panelId} onOpen={(tab) => openTab(tab)} />
      <section id={panelId} role="tabpanel" aria-labelledby={`record-tab-${strip.active}`} className="record-tab">
        {content(strip.active)}
      </section>
      <AppointmentDialogHost />
    </div>
  );
}

interface PendingPanelProps {
  readonly patient: PatientProfileFieldsFragment;
  readonly name: string;
  readonly may: ReturnType<typeof useHeaderFacts>['may'];
  readonly busy: boolean;
  readonly onApprove: () => Promise<unknown>;
  readonly onReject: () => Promise<unknown>;
}

/** The approval panel with its own queries, mounted only while the patient waits for approval. */
function PendingPanel({ patient, name, may, busy, onApprove, onReject }: PendingPanelProps) {
  const facts = useApprovalPanel(patient);
  return (
    <ApprovalPanel
      patientId={patient.id}
      name={name}
      facts={facts}
      mayApprove={may.approve}
      mayReject={may.reject}
      mayEdit={may.edit}
      busy={busy}
      onApprove={onApprove}
      onReject={onReject}
    />
  );
}
