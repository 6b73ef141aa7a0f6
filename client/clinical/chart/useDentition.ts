import { useCallback } from 'react';
import { useSave } from '../../foundation/api/useSave';
import { SetPatientDentitionDocument } from '../../src/gql/graphql';
import type { Dentition } from '../teeth/chartLayout';
import { chartKeys } from './keys';

/** Primary teeth after the tooth menu's choice: the primary code added (sorted) or removed. */
export function togglePrimary(primaryTeeth: readonly number[], primaryCode: number, primary: boolean): number[] {
  const rest = primaryTeeth.filter((code) => code !== primaryCode);
  return primary ? [...rest, primaryCode].sort((a, b) => a - b) : rest;
}

/** Changes the patient's dentition one request at a time; a failure leaves the chart as it was. */
export function useDentition(patientId: string) {
  const save = useSave(SetPatientDentitionDocument, { invalidates: chartKeys.chart, failureToast: true });
  const set = useCallback(
    async (dentition: Dentition | null, primaryTeeth: readonly number[]) => {
      await save.run({ patientId, dentition, primaryTeeth: dentition === 'MIXED' ? [...primaryTeeth] : [] });
    },
    [save, patientId],
  );
  return { set, busy: save.busy };
}
