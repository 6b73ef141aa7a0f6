import { useId, type ReactNode } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { currencySymbolOf } from './currencySymbol';
import { useMoneyInput, type MoneyInputSettings } from './useMoneyInput';
import '../number/numberField.css';
import './moneyInput.css';

export interface MoneyInputProps extends MoneyInputSettings {
  readonly label: ReactNode;
  /** Show the currency's symbol: for screens that offer more than one currency. */
  readonly showCurrency?: boolean;
  /** A message from the screen that takes the place of the hint. */
  readonly message?: string | null;
  readonly disabled?: boolean;
  readonly id?: string;
  /** Put before the amount, inside the field's row (the clinic-money field's sign). */
  readonly leading?: ReactNode;
}

/** The shared amount editor: a spin button laid out left to right, in minor units of one currency. */
export function MoneyInput({ label, showCurrency = false, message, disabled = false, id, leading, ...settings }: MoneyInputProps) {
  const { locale } = useLocale();
  const field = useMoneyInput(settings);
  const ownId = useId();
  const inputId = id ?? `${ownId}-input`;
  const noteId = `${ownId}-note`;
  const symbol = showCurrency ? currencySymbolOf(settings.currency, locale) : null;
  const error = message ?? field.error;
  const note = error ?? field.hint;

  return (
    <div className="money-input">
      <label htmlFor={inputId}>{label}</label>
      <div className="money-input__row" dir="ltr">
        {leading}
        <div className={field.shaking ? 'money-input__control field-shake' : 'money-input__control'}>
          {symbol?.before && <span className="money-input__symbol" aria-hidden="true">{symbol.text}</span>}
          <span className="money-input__box">
            <input
              ref={field.inputRef}
              id={inputId}
              role="spinbutton"
              type="text"
              inputMode={field.inputMode}
              autoComplete="off"
              spellCheck={false}
              disabled={disabled}
              value={field.display}
              {...field.spin}
              aria-invalid={error ? true : undefined}
              aria-describedby={note ? noteId : undefined}
              onChange={field.onInputChange}
              onKeyDown={field.onKeyDown}
              onPaste={field.onPaste}
              onBlur={field.onInputBlur}
            />
            <span className="money-input__ghost" aria-hidden="true">
              <span className="money-input__typed">{field.display}</span>
              <span className="money-input__faint">{field.placeholder}</span>
            </span>
          </span>
          {symbol && !symbol.before && <span className="money-input__symbol" aria-hidden="true">{symbol.text}</span>}
        </div>
      </div>
      {note && (
        <p id={noteId} className={error ? 'field-hint field-hint--error' : 'field-hint'}>
          {note}
        </p>
      )}
      <span className="visually-hidden" role="status">
        {field.announcement}
      </span>
    </div>
  );
}
