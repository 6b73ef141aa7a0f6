import { childKey, queryKey } from '../../foundation/cache/queryKey';

/** The chart's data: what a change to findings, operations, notes, canals or the dentition makes stale. */
const all = queryKey(
  ['clinical', 'chart'],
  [{ fieldName: 'patientChart' }, { fieldName: 'toothHistory' }, { fieldName: 'canalRecords' }],
);

export const chartKeys = {
  all,
  chart: childKey(all, ['marks'], [{ fieldName: 'patientChart' }]),
  history: childKey(all, ['history'], [{ fieldName: 'toothHistory' }, { fieldName: 'canalRecords' }]),
  /** The clinic's condition catalogue, stale after a shared condition is copied into it. */
  catalogue: queryKey(['clinical', 'conditions'], [{ fieldName: 'conditionGroups' }]),
} as const;
