import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { formatTag } from '../../locale/numbers/formatTag';
import { numberMarksOf } from './numberMarks';
import {
  boundStatus,
  commitValue,
  decimalsOf,
  effectiveStep,
  HINT_FRACTION_DIGITS,
  isOnGrid,
  moveSteps,
  readTyped,
  roundTo,
  sanitizeTyped,
  type Committed,
  type NumberGrid,
} from './numberRules';
import { useBoundFeedback } from './useBoundFeedback';
import { useHoldRepeat } from './useHoldRepeat';
import { useTimedFlag } from './useTimedFlag';

export interface NumberFieldSettings {
  readonly value: number | null;
  readonly onChange: (value: number | null) => void;
  readonly min?: number;
  readonly max?: number;
  readonly step?: number;
  /** Default: ten steps. */
  readonly largeStep?: number;
  /** Keep typed values off the grid, rounded to the fraction digits. */
  readonly precise?: boolean;
  /** Default: the larger of the decimals of the step and of the minimum. */
  readonly fractionDigits?: number;
  /** Show up to the fraction digits rather than exactly that many. */
  readonly trimFraction?: boolean;
}

const PUSHED_HINT_MS = 1500;
const LOW_HINT_DELAY_MS = 700;

const STEP_KEYS: Record<string, { steps: 'step' | 'large'; sign: 1 | -1 }> = {
  ArrowUp: { steps: 'step', sign: 1 },
  ArrowDown: { steps: 'step', sign: -1 },
  PageUp: { steps: 'large', sign: 1 },
  PageDown: { steps: 'large', sign: -1 },
};

/** The number field's editing: draft text, commit, steps with hold-to-repeat, bounds feedback. */
export function useNumberField(settings: NumberFieldSettings) {
  const { value, onChange, precise = false, trimFraction = false } = settings;
  const { locale, t } = useLocale();
  const marks = numberMarksOf(locale);
  const step = effectiveStep(settings.step);
  const min = settings.min ?? 0;
  const max = settings.max ?? Number.MAX_SAFE_INTEGER;
  const digits = settings.fractionDigits ?? Math.max(decimalsOf(step), decimalsOf(min));
  const grid: NumberGrid = useMemo(() => ({ min, max, step, digits }), [min, max, step, digits]);
  const largeSteps = Math.max(1, Math.round((settings.largeStep ?? step * 10) / step));

  const tag = formatTag(locale);
  const format = useMemo(() => {
    const shown = new Intl.NumberFormat(tag, { minimumFractionDigits: trimFraction ? 0 : digits, maximumFractionDigits: digits });
    return (n: number) => shown.format(n);
  }, [tag, digits, trimFraction]);
  const formatBound = useMemo(() => {
    const shown = new Intl.NumberFormat(tag, { maximumFractionDigits: HINT_FRACTION_DIGITS });
    return (n: number) => shown.format(n);
  }, [tag]);

  const [draft, setDraftState] = useState<string | null>(null);
  // Held keys repeat a closure made at the first press: they read the draft through this reference.
  const draftRef = useRef<string | null>(null);
  const setDraft = (next: string | null) => {
    draftRef.current = next;
    setDraftState(next);
  };
  const before = useRef<number | null>(value);
  const latest = useRef<number | null>(value);
  latest.current = value;

  const { shaking, announcement, signal } = useBoundFeedback();
  const [pushed, raisePushed] = useTimedFlag(PUSHED_HINT_MS);
  const [pushedBound, setPushedBound] = useState<'min' | 'max'>('max');
  const [typedBound, setTypedBound] = useState<'min' | 'max' | null>(null);
  const lowTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const clearLowTimer = () => {
    if (lowTimer.current !== null) clearTimeout(lowTimer.current);
    lowTimer.current = null;
  };
  useEffect(() => clearLowTimer, []);

  const set = useCallback(
    (next: number | null) => {
      latest.current = next;
      onChange(next);
    },
    [onChange],
  );

  const land = useCallback(
    (result: Committed) => {
      if (result.clampedAt) {
        const word = t(result.clampedAt === 'max' ? 'clinical.number.maximum' : 'clinical.number.minimum');
        signal(`${format(result.value)}, ${word}`);
        setPushedBound(result.clampedAt);
        raisePushed();
      }
      const changed = result.value !== latest.current;
      if (changed) set(result.value);
      return changed;
    },
    [t, signal, format, raisePushed, set],
  );

  const stopEditing = () => {
    clearLowTimer();
    setTypedBound(null);
    setDraft(null);
  };

  const type = (text: string) => {
    if (draftRef.current === null) before.current = latest.current;
    const kept = sanitizeTyped(text, { marks, allowDecimal: digits > 0, allowMinus: min < 0 });
    setDraft(kept);
    clearLowTimer();
    setTypedBound(null);
    const reading = readTyped(kept, marks);
    if (reading.kind !== 'number') return;
    const status = boundStatus(reading.value, grid);
    if (status === 'max') setTypedBound('max');
    else if (status === 'min') lowTimer.current = setTimeout(() => setTypedBound('min'), LOW_HINT_DELAY_MS);
    else if (precise ? roundTo(reading.value, digits) === reading.value : isOnGrid(reading.value, grid)) {
      set(roundTo(reading.value, digits));
    }
  };

  const commit = () => {
    const typed = draftRef.current;
    if (typed === null) return;
    const reading = readTyped(typed, marks);
    stopEditing();
    if (reading.kind === 'blank') set(null);
    else if (reading.kind === 'number') land(commitValue(reading.value, grid, precise));
  };

  const restore = () => {
    if (draftRef.current === null) return;
    stopEditing();
    if (before.current !== latest.current) set(before.current);
  };

  /** The value steps start from: what is being typed, else the value. */
  const current = (): number | null => {
    if (draftRef.current !== null) {
      const reading = readTyped(draftRef.current, marks);
      if (reading.kind === 'number') return reading.value;
    }
    return latest.current;
  };

  const stepBy = (count: number): boolean => {
    const from = current();
    stopEditing();
    // An empty field takes its first value, zero kept within the bounds, rather than moving.
    if (from === null) return land(commitValue(0, grid, false));
    return land(moveSteps(from, count, grid));
  };

  const repeat = useHoldRepeat();

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const stepKey = STEP_KEYS[event.key];
    if (stepKey) {
      event.preventDefault();
      if (event.repeat) return;
      const count = (stepKey.steps === 'large' || event.shiftKey ? largeSteps : 1) * stepKey.sign;
      repeat.start(() => stepBy(count));
      return;
    }
    if (event.key === 'Home' || (event.key === 'End' && settings.max !== undefined)) {
      event.preventDefault();
      stopEditing();
      land({ value: event.key === 'Home' ? min : max, clampedAt: null });
    } else if (event.key === 'Enter') {
      if (draft === null) event.currentTarget.select();
      else commit();
    } else if (event.key === 'Escape' && draft !== null) {
      event.preventDefault();
      restore();
    }
  };

  const hintBound = typedBound ?? (pushed ? pushedBound : null);
  const hint =
    hintBound === null
      ? null
      : t(hintBound === 'max' ? 'clinical.number.max' : 'clinical.number.min', { value: formatBound(hintBound === 'max' ? max : min) });

  return {
    text: draft ?? (value === null ? '' : format(value)),
    valueText: value === null ? '' : format(value),
    min,
    max,
    maxSet: settings.max !== undefined,
    atMin: value !== null && value <= min,
    atMax: value !== null && value >= max,
    hint,
    outOfBounds: typedBound !== null,
    shaking,
    announcement,
    inputMode: digits > 0 ? ('decimal' as const) : ('numeric' as const),
    type,
    commit,
    onKeyDown,
    stopRepeat: repeat.stop,
    /** Starts a held step button. */
    holdStep: (sign: 1 | -1) => repeat.start(() => stepBy(sign)),
    /** The value `steps` grid steps away from `from` (for scrubbing), clamped, with the bound feedback. */
    scrubTo: (from: number | null, steps: number) => land(moveSteps(from ?? clampFallback(grid), steps, grid)),
  };
}

function clampFallback(grid: NumberGrid): number {
  return commitValue(0, grid, false).value;
}
