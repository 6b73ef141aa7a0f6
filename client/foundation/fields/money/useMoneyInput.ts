import { useLayoutEffect, useRef, useState, type ChangeEvent, type ClipboardEvent, type KeyboardEvent } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { minorDigitsOf } from '../../locale/numbers/amount';
import { numberMarksOf } from '../number/numberMarks';
import { useBoundFeedback } from '../number/useBoundFeedback';
import {
  brokenBound,
  completeDraft,
  deleteAcrossMark,
  displayCaretOf,
  displayOf,
  draftFromEdit,
  draftToMinor,
  minorToDraft,
  pasteInto,
  placeholderOf,
  rawCaretOf,
  stepAmount,
  type Draft,
} from './moneyDraft';
import { useMoneyText } from './useMoneyText';

export interface MoneyInputSettings {
  /** Minor units (a safe integer), or null when empty. */
  readonly value: number | null;
  readonly onChange: (value: number | null) => void;
  readonly currency: string;
  readonly min?: number;
  readonly max?: number;
  /** Minor units per step; one major unit by default. */
  readonly step?: number;
  readonly onBlur?: () => void;
}

const STEP_KEYS: Record<string, { large: boolean; sign: 1 | -1 }> = {
  ArrowUp: { large: false, sign: 1 },
  ArrowDown: { large: false, sign: -1 },
  PageUp: { large: true, sign: 1 },
  PageDown: { large: true, sign: -1 },
};

function draftOf(value: number | null, minorDigits: number): string {
  return value === null ? '' : minorToDraft(value, minorDigits);
}

/** The money field's editing: the grouped draft and its caret, paste, steps, bounds and their messages. */
export function useMoneyInput({ value, onChange, currency, min, max, step, onBlur }: MoneyInputSettings) {
  const { locale, t } = useLocale();
  const marks = numberMarksOf(locale);
  const minorDigits = minorDigitsOf(currency);
  const rules = { marks, minorDigits };
  const bounds = { min, max };
  const stepSize = step ?? 10 ** minorDigits;
  const moneyText = useMoneyText(currency);

  const [raw, setRaw] = useState(() => draftOf(value, minorDigits));
  // The value (and digits) the draft was last made from or reported: another value comes from outside.
  const [source, setSource] = useState({ value, minorDigits });
  if (source.value !== value || source.minorDigits !== minorDigits) {
    setSource({ value, minorDigits });
    if (source.minorDigits !== minorDigits || value !== draftToMinor(raw, minorDigits)) setRaw(draftOf(value, minorDigits));
  }

  const inputRef = useRef<HTMLInputElement>(null);
  const pendingCaret = useRef<number | null>(null);
  const [refusals, setRefusals] = useState(0);
  useLayoutEffect(() => {
    const input = inputRef.current;
    if (input && pendingCaret.current !== null && document.activeElement === input) {
      input.setSelectionRange(pendingCaret.current, pendingCaret.current);
    }
    pendingCaret.current = null;
  }, [raw, refusals]);

  const [left, setLeft] = useState(false);
  const { shaking, announcement, signal } = useBoundFeedback();
  const announceBound = (bound: 'min' | 'max') => {
    const amount = bound === 'max' ? max : min;
    if (amount === undefined) return;
    signal(t(bound === 'max' ? 'clinical.money.maximumIs' : 'clinical.money.minimumIs', { amount: moneyText(amount) }));
  };

  const report = (nextRaw: string, minor: number | null) => {
    setRaw(nextRaw);
    setSource({ value: minor, minorDigits });
    if (minor !== value) onChange(minor);
  };

  /** Takes an edited draft unless its amount is past the maximum. */
  const accept = (draft: Draft): boolean => {
    const minor = draftToMinor(draft.raw, minorDigits);
    if (max !== undefined && minor !== null && minor > max) {
      announceBound('max');
      return false;
    }
    pendingCaret.current = displayCaretOf(draft.raw, draft.caret, marks);
    setLeft(false);
    report(draft.raw, minor);
    return true;
  };

  const refuse = (caret: number) => {
    pendingCaret.current = caret;
    setRefusals((count) => count + 1);
  };

  const display = displayOf(raw, marks);

  const stepBy = (delta: number) => {
    const result = stepAmount(draftToMinor(raw, minorDigits), delta, bounds, minorDigits);
    if (result.clampedAt) announceBound(result.clampedAt);
    const nextRaw = minorToDraft(result.value, minorDigits);
    pendingCaret.current = displayOf(nextRaw, marks).length;
    report(nextRaw, result.value);
  };

  const complete = () => setRaw((current) => completeDraft(current, minorDigits));

  const onInputChange = (event: ChangeEvent<HTMLInputElement>) => {
    const text = event.target.value;
    const caret = event.target.selectionStart ?? text.length;
    const draft = draftFromEdit(text, caret, rules);
    if (!draft || !accept(draft)) refuse(Math.max(0, caret - (text.length - display.length)));
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const input = event.currentTarget;
    const stepKey = STEP_KEYS[event.key];
    if (stepKey) {
      event.preventDefault();
      stepBy(stepSize * (stepKey.large || event.shiftKey ? 10 : 1) * stepKey.sign);
    } else if (event.key === 'Enter') {
      complete();
    } else if ((event.key === 'Backspace' || event.key === 'Delete') && input.selectionStart === input.selectionEnd) {
      const draft = deleteAcrossMark(display, input.selectionStart ?? 0, event.key === 'Backspace' ? 'backward' : 'forward', rules);
      if (draft) {
        event.preventDefault();
        accept(draft);
      }
    }
  };

  const onPaste = (event: ClipboardEvent<HTMLInputElement>) => {
    event.preventDefault();
    const input = event.currentTarget;
    const start = rawCaretOf(display, input.selectionStart ?? display.length, marks);
    const end = rawCaretOf(display, input.selectionEnd ?? display.length, marks);
    const draft = pasteInto(raw, start, end, event.clipboardData.getData('text'), rules);
    if (!draft || !accept(draft)) refuse(input.selectionStart ?? display.length);
  };

  const onInputBlur = () => {
    complete();
    setLeft(true);
    onBlur?.();
  };

  const broken = left ? brokenBound(value, bounds) : null;
  const error =
    broken === null
      ? null
      : t(broken === 'max' ? 'clinical.money.aboveMaximum' : 'clinical.money.belowMinimum', {
          amount: moneyText((broken === 'max' ? max : min) ?? 0),
        });
  const hint =
    min !== undefined && max !== undefined
      ? t('clinical.money.range', { min: moneyText(min), max: moneyText(max) })
      : min !== undefined
        ? t('clinical.money.atLeast', { amount: moneyText(min) })
        : max !== undefined
          ? t('clinical.money.upTo', { amount: moneyText(max) })
          : null;

  const major = (minor: number) => minor / 10 ** minorDigits;

  return {
    inputRef,
    display,
    placeholder: placeholderOf(raw, rules),
    hint,
    error,
    shaking,
    announcement,
    spin: {
      'aria-valuenow': value === null ? undefined : major(value),
      'aria-valuetext': value === null ? undefined : moneyText(value),
      'aria-valuemin': min === undefined ? undefined : major(min),
      'aria-valuemax': max === undefined ? undefined : major(max),
    },
    inputMode: minorDigits > 0 ? ('decimal' as const) : ('numeric' as const),
    onInputChange,
    onKeyDown,
    onPaste,
    onInputBlur,
  };
}
