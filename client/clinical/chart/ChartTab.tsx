import { ComingSoonCard } from '../../foundation/shell/screens/ComingSoonCard';

export type ChartFilter = 'ALL' | 'FINDINGS' | 'PLANNED' | 'COMPLETED';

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
export function ChartTab(_props: ChartTabProps) {
  return <ComingSoonCard icon="patients" title="modules.patients" />;
}
