import { useEffect, useId, type ReactNode } from 'react';
import { useT } from '../../i18n/useLocale';
import { useNumberField, type NumberFieldSettings } from './useNumberField';
import { useScrub } from './useScrub';
import './numberField.css';

export interface NumberFieldProps extends NumberFieldSettings {
  readonly label: ReactNode;
  /** The label as plain text, for the step buttons' names when `label` is not a string. */
  readonly labelText?: string;
  readonly prefix?: string;
  readonly suffix?: string;
  readonly placeholder?: string;
  /** Dragging the label sideways changes the value. */
  readonly scrub?: boolean;
  readonly disabled?: boolean;
  readonly id?: string;
}

/** The shared numeric editor: a spin button laid out left to right, with step buttons and a limit hint. */
export function NumberField({ label, labelText, prefix, suffix, placeholder, scrub = false, disabled = false, id, ...settings }: NumberFieldProps) {
  const t = useT();
  const field = useNumberField(settings);
  const ownId = useId();
  const inputId = id ?? `${ownId}-input`;
  const hintId = `${ownId}-hint`;
  const scrubbing = useScrub(scrub && !disabled, settings.value, field.scrubTo);
  const name = labelText ?? (typeof label === 'string' ? label : '');
  const { stopRepeat } = field;

  // A held button stops wherever the pointer is let go.
  useEffect(() => {
    window.addEventListener('pointerup', stopRepeat);
    window.addEventListener('pointercancel', stopRepeat);
    return () => {
      window.removeEventListener('pointerup', stopRepeat);
      window.removeEventListener('pointercancel', stopRepeat);
    };
  }, [stopRepeat]);

  const valueText = field.valueText === '' ? undefined : `${prefix ?? ''}${field.valueText}${suffix ?? ''}`;

  return (
    <div className="number-field">
      <label htmlFor={inputId} className={scrub ? 'number-field__label number-field__label--scrub' : 'number-field__label'} {...scrubbing}>
        {label}
      </label>
      <div className={field.shaking ? 'number-field__control field-shake' : 'number-field__control'} dir="ltr">
        {prefix && <span className="number-field__affix" aria-hidden="true">{prefix}</span>}
        <input
          id={inputId}
          role="spinbutton"
          type="text"
          inputMode={field.inputMode}
          autoComplete="off"
          spellCheck={false}
          disabled={disabled}
          placeholder={placeholder}
          value={field.text}
          aria-valuenow={settings.value ?? undefined}
          aria-valuetext={valueText}
          aria-valuemin={field.min}
          aria-valuemax={field.maxSet ? field.max : undefined}
          aria-invalid={field.outOfBounds || undefined}
          aria-describedby={field.hint ? hintId : undefined}
          onChange={(event) => field.type(event.target.value)}
          onBlur={() => {
            stopRepeat();
            field.commit();
          }}
          onKeyDown={field.onKeyDown}
          onKeyUp={stopRepeat}
        />
        {suffix && <span className="number-field__affix" aria-hidden="true">{suffix}</span>}
        <button
          type="button"
          className="number-field__step"
          tabIndex={-1}
          aria-label={t('clinical.number.decrease', { label: name })}
          disabled={disabled || field.atMin}
          onPointerDown={(event) => {
            event.preventDefault();
            field.holdStep(-1);
          }}
          onPointerLeave={stopRepeat}
        >
          −
        </button>
        <button
          type="button"
          className="number-field__step"
          tabIndex={-1}
          aria-label={t('clinical.number.increase', { label: name })}
          disabled={disabled || field.atMax}
          onPointerDown={(event) => {
            event.preventDefault();
            field.holdStep(1);
          }}
          onPointerLeave={stopRepeat}
        >
          +
        </button>
      </div>
      {field.hint && (
        <p id={hintId} className="field-hint">
          {field.hint}
        </p>
      )}
      <span className="visually-hidden" role="status">
        {field.announcement}
      </span>
    </div>
  );
}
