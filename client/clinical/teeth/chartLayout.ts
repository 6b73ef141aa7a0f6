import { EFFECTS, STATE_ORDER, STATUS_TOKENS, type MarkKind, type MarkState, type OperationStatus, type ToothEffect } from './effects';
import { formatTooth, palmerGrid, type ToothNotation } from './notation';
import { isToothCode, toothFacts, type Arch, type ToothType } from './toothFacts';

export type Dentition = 'ADULT' | 'CHILD' | 'MIXED';
export type ChartFilter = 'ALL' | 'FINDINGS' | 'PLANNED' | 'COMPLETED';

/** What the layout needs of a finding on the chart (only unresolved findings are on it). */
export interface FindingMarkInput {
  id: string;
  tooth: number | null;
  parts: readonly string[];
  toothEffect: ToothEffect;
}

/** What the layout needs of an operation on the chart. */
export interface OperationMarkInput {
  id: string;
  tooth: number | null;
  parts: readonly string[];
  toothEffect: ToothEffect;
  status: OperationStatus;
}

export type ChartMark<F extends FindingMarkInput = FindingMarkInput, O extends OperationMarkInput = OperationMarkInput> =
  | { source: 'finding'; state: 'FINDING'; item: F; kind: MarkKind | null; color: string; stateToken: null }
  | { source: 'operation'; state: OperationStatus; item: O; kind: MarkKind | null; color: string; stateToken: string };

export interface ChartTooth<F extends FindingMarkInput = FindingMarkInput, O extends OperationMarkInput = OperationMarkInput> {
  code: number;
  label: string;
  /** The Palmer grid text shown under the label, only in Palmer notation. */
  grid: string | null;
  arch: Arch;
  type: ToothType;
  primary: boolean;
  missing: boolean;
  marks: ChartMark<F, O>[];
}

export interface ChartLayout<F extends FindingMarkInput = FindingMarkInput, O extends OperationMarkInput = OperationMarkInput> {
  upper: ChartTooth<F, O>[];
  lower: ChartTooth<F, O>[];
  /** Marks on no tooth (whole-mouth findings and operations), in stacking order. */
  unplaced: ChartMark<F, O>[];
}

export interface ChartLayoutInput<F extends FindingMarkInput, O extends OperationMarkInput> {
  dentition: Dentition;
  primaryTeeth: readonly number[];
  findings: readonly F[];
  operations: readonly O[];
  filter: ChartFilter;
  notation: ToothNotation;
  showRejected: boolean;
}

/** Positions facing the patient: the patient's right on the viewer's left. */
export const UPPER_POSITIONS = [18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28] as const;
export const LOWER_POSITIONS = [48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38] as const;

const MISSING_OPERATION_EFFECTS: readonly ToothEffect[] = ['EXTRACTION', 'IMPLANT', 'BRIDGE_PONTIC'];

function operationShown(status: OperationStatus, filter: ChartFilter, showRejected: boolean): boolean {
  switch (filter) {
    case 'FINDINGS': return false;
    case 'PLANNED': return status === 'PLANNED' || status === 'IN_PROGRESS';
    case 'COMPLETED': return status === 'COMPLETED' || status === 'EXISTING';
    default: return status !== 'REJECTED' || showRejected;
  }
}

/** The tooth standing at a permanent position in the dentition, or null when the position is empty. */
function toothAt(position: number, dentition: Dentition, primaryTeeth: readonly number[]): number | null {
  const hasPrimary = position % 10 <= 5;
  if (dentition === 'ADULT') return position;
  if (dentition === 'CHILD') return hasPrimary ? position + 40 : null;
  return hasPrimary && primaryTeeth.includes(position + 40) ? position + 40 : position;
}

/** Whether the marks make the tooth missing: a missing finding, or an extraction, implant or pontic that is done. */
function isMissing(findings: readonly FindingMarkInput[], operations: readonly OperationMarkInput[]): boolean {
  return (
    findings.some((finding) => finding.toothEffect === 'MISSING') ||
    operations.some(
      (operation) =>
        (operation.status === 'COMPLETED' || operation.status === 'EXISTING') &&
        MISSING_OPERATION_EFFECTS.includes(operation.toothEffect),
    )
  );
}

function rank(state: MarkState): number {
  return STATE_ORDER.indexOf(state);
}

/** The two rows of the chart with each tooth's label, flags and marks, and the marks on no tooth. */
export function buildChartLayout<F extends FindingMarkInput, O extends OperationMarkInput>(
  input: ChartLayoutInput<F, O>,
): ChartLayout<F, O> {
  const { dentition, primaryTeeth, filter, notation, showRejected } = input;
  const findings = input.findings.filter((finding) => finding.tooth === null || isToothCode(finding.tooth));
  const operations = input.operations.filter(
    (operation) =>
      (operation.tooth === null || isToothCode(operation.tooth)) && (operation.status !== 'REJECTED' || showRejected),
  );
  const marks: ChartMark<F, O>[] = [];
  if (filter === 'ALL' || filter === 'FINDINGS') {
    for (const item of findings) {
      const effect = EFFECTS[item.toothEffect];
      marks.push({ source: 'finding', state: 'FINDING', item, kind: effect.kind, color: effect.color, stateToken: null });
    }
  }
  for (const item of operations) {
    if (!operationShown(item.status, filter, showRejected)) continue;
    const effect = EFFECTS[item.toothEffect];
    marks.push({
      source: 'operation', state: item.status, item, kind: effect.kind, color: effect.color,
      stateToken: STATUS_TOKENS[item.status],
    });
  }
  const stacked = marks
    .map((mark, index) => ({ mark, index }))
    .sort((a, b) => rank(a.mark.state) - rank(b.mark.state) || a.index - b.index)
    .map(({ mark }) => mark);

  const row = (positions: readonly number[]): ChartTooth<F, O>[] =>
    positions.flatMap((position) => {
      const code = toothAt(position, dentition, primaryTeeth);
      if (code === null) return [];
      const facts = toothFacts(code);
      return [{
        code,
        label: formatTooth(code, notation),
        grid: notation === 'PALMER' ? palmerGrid(code).grid : null,
        arch: facts.arch,
        type: facts.type,
        primary: facts.primary,
        missing: isMissing(
          findings.filter((finding) => finding.tooth === code),
          operations.filter((operation) => operation.tooth === code),
        ),
        marks: stacked.filter((mark) => mark.item.tooth === code && mark.kind !== null),
      }];
    });

  return {
    upper: row(UPPER_POSITIONS),
    lower: row(LOWER_POSITIONS),
    unplaced: stacked.filter((mark) => mark.item.tooth === null),
  };
}
