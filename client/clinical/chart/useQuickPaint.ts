import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { toast } from 'sonner';
import { useT } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import type { ToothEffect } from '../teeth/effects';
import { findingErrors } from './findingErrors';
import { defaultFindingDoctor, paintedTeeth, recordFindingsInput } from './findingInput';
import type { ChartSelection } from './selection';
import type { ApiError } from '../../foundation/api/apiError';
import { MORE_EFFECTS } from './components/QuickTool';
import { useConditionCatalogue, useDoctorsToday } from './useChartData';
import { useFindingActions } from './useFindingActions';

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
  const actions = useFindingActions();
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
      try {
        const recorded = await actions.record(input);
        toast.success(t('chart.quick.recorded', { count: recorded.length }));
        onPainted(input.teeth.map((tooth) => tooth.tooth));
      } catch (failure) {
        const placed = findingErrors(failure as ApiError);
        const key = placed.general ?? Object.values(placed.fields)[0] ?? 'chart.reason.other';
        toast.error(t(key));
      }
    },
    [armed, itemId, patientId, selection, me.user.id, doctorsToday, appointmentId, actions, t, onPainted],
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
