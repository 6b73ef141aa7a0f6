// What other screens use of the clinical module: its contribution, the chart and the teeth.
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { loadClinicalTexts } from './loadTexts';

export const clinicalModule = {
  id: 'clinical',
  texts: loadClinicalTexts,
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;

export { ChartTab, type ChartTabProps } from './chart/ChartTab';
export { toothFacts, isToothCode, type ToothFacts, type Arch, type Side, type ToothType } from './teeth/toothFacts';
export { formatTooth, palmerGrid, parseTooth, type ToothNotation, type PalmerQuadrant } from './teeth/notation';
export { parseTeethText, formatTeeth, type ParsedTeeth } from './teeth/teethText';
export { toothParts, partName, type PartName, type SurfaceName } from './teeth/parts';
export { canalNames } from './teeth/canals';
export {
  buildChartLayout, type ChartLayout, type ChartTooth, type ChartMark, type Dentition, type ChartFilter,
} from './teeth/chartLayout';
export { EFFECTS, STATE_STYLES, STATUS_TOKENS, type ToothEffect, type MarkKind, type OperationStatus } from './teeth/effects';
