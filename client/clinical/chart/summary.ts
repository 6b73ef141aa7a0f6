import type { ChartLayout, FindingMarkInput, OperationMarkInput } from '../teeth/chartLayout';

export interface WholeMouthSummary<O> {
  /** Planned or in-progress operations on a tooth. */
  planned: number;
  /** Findings other than missing teeth. */
  findings: number;
  /** Completed or already-there operations. */
  done: number;
  /** Teeth on the chart drawn as missing. */
  missing: number;
  /** Planned operations on teeth, by tooth code. */
  toTreat: O[];
  /** Operations on no tooth (rejected ones left out). */
  notOnTooth: O[];
}

/** The whole-mouth panel's counts and lists. Rejected operations never count. */
export function wholeMouthSummary<F extends FindingMarkInput, O extends OperationMarkInput>(
  layout: ChartLayout<F, O>,
  findings: readonly F[],
  operations: readonly O[],
): WholeMouthSummary<O> {
  const live = operations.filter((operation) => operation.status !== 'REJECTED');
  const toTreat = live
    .filter((operation) => operation.tooth !== null && (operation.status === 'PLANNED' || operation.status === 'IN_PROGRESS'))
    .sort((a, b) => (a.tooth ?? 0) - (b.tooth ?? 0));
  return {
    planned: toTreat.length,
    findings: findings.filter((finding) => finding.toothEffect !== 'MISSING').length,
    done: live.filter((operation) => operation.status === 'COMPLETED' || operation.status === 'EXISTING').length,
    missing: [...layout.upper, ...layout.lower].filter((tooth) => tooth.missing).length,
    toTreat,
    notOnTooth: live.filter((operation) => operation.tooth === null),
  };
}
