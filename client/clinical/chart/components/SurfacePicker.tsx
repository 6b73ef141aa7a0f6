import { useLocale } from '../../../foundation/i18n/useLocale';
import { CORNER_PARTS, pickerLetter, sortParts, toothParts } from '../../teeth/parts';
import { toothFacts } from '../../teeth/toothFacts';
import { toothText } from '../toothText';

export interface SurfacePickerProps {
  tooth: number;
  parts: readonly string[];
  onChange: (parts: string[]) => void;
}

/**
 * The five faces of the tooth as a square (the occlusal face in the middle, the mesial side towards the midline, the
 * buccal band on the outside of the arch), then the corners and the roots as toggle buttons.
 */
export function SurfacePicker({ tooth, parts, onChange }: SurfacePickerProps) {
  const { t, locale } = useLocale();
  const text = toothText(t, locale);
  const { side, arch } = toothFacts(tooth);
  const toggle = (part: string) =>
    onChange(sortParts(parts.includes(part) ? parts.filter((p) => p !== part) : [...parts, part], tooth));
  const face = (part: 'm' | 'd' | 'o' | 'b' | 'l', area: string) => (
    <button
      key={part}
      type="button"
      className={`surface-picker__face surface-picker__face--${area}`}
      aria-pressed={parts.includes(part)}
      aria-label={text.part(part, tooth)}
      title={text.part(part, tooth)}
      onClick={() => toggle(part)}
    >
      {pickerLetter(part, tooth)}
    </button>
  );
  const [leftFace, rightFace] = side === 'RIGHT' ? (['d', 'm'] as const) : (['m', 'd'] as const);
  const [topFace, bottomFace] = arch === 'UPPER' ? (['b', 'l'] as const) : (['l', 'b'] as const);
  const roots = toothParts(tooth).filter((part) => part.startsWith('r'));
  const toggles = (list: readonly string[]) =>
    list.map((part) => (
      <button key={part} type="button" className="chart-chip" aria-pressed={parts.includes(part)} onClick={() => toggle(part)}>
        {text.part(part, tooth)}
      </button>
    ));

  return (
    <fieldset className="surface-picker">
      <legend>{t('toothPanel.picker.label')}</legend>
      <div className="surface-picker__square" dir="ltr">
        {face(topFace, 'top')}
        {face(leftFace, 'left')}
        {face('o', 'centre')}
        {face(rightFace, 'right')}
        {face(bottomFace, 'bottom')}
      </div>
      <div className="surface-picker__group" role="group" aria-label={t('toothPanel.picker.corners')}>
        {toggles(CORNER_PARTS)}
      </div>
      <div className="surface-picker__group" role="group" aria-label={t('toothPanel.picker.roots')}>
        {toggles(roots)}
      </div>
      <p className="surface-picker__status" aria-live="polite">
        {parts.length > 0 ? t('toothPanel.picker.picked', { surfaces: text.parts(parts, tooth) }) : t('toothPanel.picker.hint')}
      </p>
    </fieldset>
  );
}
