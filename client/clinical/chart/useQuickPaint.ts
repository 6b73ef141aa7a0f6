import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { ApiError } from '../../foundation/api/apiError';
import { useSave } from '../../foundation/api/useSave';
import { useT } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import type { ToothEffect } from '../teeth/effects';
import { findingErrors } from './findingErrors';
import { defaultFindingDoctor, paintedTeeth, recordFindingsInput } from './findingInput';
import type { ChartSelection } from './selection';
import { RecordFindingsDocument } from '../../src/gql/graphql';
import { MORE_EFFECTS } from './components/QuickTool';
import { useConditionCatalogue, useDoctorsToday } from './useChartData';
import { chartKeys } from './keys';

/** A refused paint is said in one toast: the reason of the first field it names, or the code's message. */
function paintFailureKey(error: ApiError): string {
  const placed = findingErrors(error);
  return placed.general ?? Object.values(placed.fields)[0] ?? 'chart.reason.other';
}

export interface QuickPaintOptions {
  patientId: string;
  appointmentId: string | null;
  selection: ChartSelection;
  /** Called with the painted teeth once the findings are recorded. */
  onPainted: (teeth: number[]) => void;
}

/** The armed quick tool: its effect and chosen condition, the stroke being dragged, and the recording of a paint. */
export function useQuickPaint({ patientId, appointmentId, selection, onPainted }: QuickPaintOptions) {
  const t = useT();
  const { me } = useShell();
  const groups = useConditionCatalogue();
  const doctorsToday = useDoctorsToday();
  // Strokes follow one another faster than the answers: each is recorded, none waits for the one before.
  const record = useSave(RecordFindingsDocument, { invalidates: chartKeys.all, errors: paintFailureKey, failureToast: true, concurrent: true });
  const [armed, setArmed] = useState<ToothEffect | null>(null);
  const [chosen, setChosen] = useState<string | null>(null);
  const [stroke, setStroke] = useState<number[] | null>(null);
  const strokeRef = useRef<number[] | null>(null);

  const conditions = useMemo(() => groups.flatMap((group) => group.conditions), [groups]);
  const items = useMemo(() => conditions.filter((condition) => condition.toothEffect === armed), [conditions, armed]);
  const itemId = items.some((item) => item.id === chosen) ? chosen : (items[0]?.id ?? null);
  const moreEffects = MORE_EFFECTS.filter((effect) => conditions.some((condition) => condition.toothEffect === effect));

  const paint = useCallback(
    async (teeth: number[]) => {
      if (armed === null || itemId === null || teeth.length === 0) return;
      const input = recordFindingsInput(
        patientId,
        itemId,
        paintedTeeth(teeth, armed, selection),
        { notes: '', doctorId: defaultFindingDoctor(me.user.id, doctorsToday), appointmentId },
        me.user.id,
      );
      await record.run(
        { input },
        {
          success: (data) => t('chart.quick.recorded', { count: data.recordFindings.length }),
          after: () => onPainted(input.teeth.map((tooth) => tooth.tooth)),
        },
      );
    },
    [armed, itemId, patientId, selection, me.user.id, doctorsToday, appointmentId, record, t, onPainted],
  );

  const start = useCallback((code: number) => {
    strokeRef.current = [code];
    setStroke([code]);
  }, []);
  const enter = useCallback((code: number) => {
    if (strokeRef.current === null || strokeRef.current.includes(code)) return;
    strokeRef.current = [...strokeRef.current, code];
    setStroke(strokeRef.current);
  }, []);

  // The stroke ends wherever the pointer is released.
  const stroking = stroke !== null;
  useEffect(() => {
    if (!stroking) return;
    const finish = () => {
      const teeth = strokeRef.current ?? [];
      strokeRef.current = null;
      setStroke(null);
      void paint(teeth);
    };
    window.addEventListener('pointerup', finish);
    window.addEventListener('pointercancel', finish);
    return () => {
      window.removeEventListener('pointerup', finish);
      window.removeEventListener('pointercancel', finish);
    };
  }, [stroking, paint]);

  const arm = useCallback((effect: ToothEffect | null) => {
    setArmed(effect);
    setChosen(null);
  }, []);

  return { armed, arm, items, itemId, choose: setChosen, moreEffects, stroke, start, enter, paint };
}
