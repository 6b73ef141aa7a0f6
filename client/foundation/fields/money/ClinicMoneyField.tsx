import { useState, type ReactNode } from 'react';
import { useT } from '../../i18n/useLocale';
import { exactMinor, readClinicMoney, signedMinor } from './clinicMoney';
import { MoneyInput } from './MoneyInput';
import { useMoneyText } from './useMoneyText';

export interface ClinicMoneyFieldProps {
  readonly label: ReactNode;
  /** Minor units as text of an optional minus sign and digits, or null when empty. */
  readonly value: string | null;
  readonly onChange: (value: string | null) => void;
  /** The clinic's currency. */
  readonly currency: string;
  /** Offer a "+" / "−" toggle before the amount. */
  readonly signed?: boolean;
  /** Minor units; checked once the field has been left. */
  readonly min?: string | number;
  readonly disabled?: boolean;
  readonly id?: string;
}

/** An amount in the clinic's currency, as minor-unit text, optionally signed. */
export function ClinicMoneyField({ label, value, onChange, currency, signed = false, min, disabled, id }: ClinicMoneyFieldProps) {
  const t = useT();
  const moneyText = useMoneyText(currency);
  const minimum = min === undefined ? null : exactMinor(min);
  const read = readClinicMoney(value);
  // Editing a negative amount in a field without the sign toggle would silently drop its sign.
  const reading = !signed && read.kind === 'amount' && read.negative ? ({ kind: 'invalid' } as const) : read;
  const [negativeChoice, setNegativeChoice] = useState(reading.kind === 'amount' && reading.negative);
  const [left, setLeft] = useState(false);

  const magnitude = reading.kind === 'amount' ? reading.magnitude : null;
  // A signed amount shows its own sign; an empty or zero one keeps the sign last chosen.
  const negative = signed && (reading.kind === 'amount' && reading.magnitude !== 0 ? reading.negative : negativeChoice);

  const chooseSign = (next: boolean) => {
    setNegativeChoice(next);
    if (magnitude !== null) {
      const changed = signedMinor(magnitude, next);
      if (changed !== value) onChange(changed);
    }
  };

  let message: string | null = null;
  if (reading.kind === 'invalid') message = t('clinical.money.invalid');
  else if (left && minimum !== null && value !== null && BigInt(value) < minimum) {
    message = t('clinical.money.min', { amount: moneyText(minimum.toString()) });
  }

  const sign = signed ? (
    <div className="clinic-money__sign" role="group" aria-label={t('clinical.money.sign')}>
      <button type="button" aria-label={t('clinical.money.increase')} aria-pressed={!negative} disabled={disabled} onClick={() => chooseSign(false)}>
        +
      </button>
      <button type="button" aria-label={t('clinical.money.decrease')} aria-pressed={negative} disabled={disabled} onClick={() => chooseSign(true)}>
        −
      </button>
    </div>
  ) : null;

  return (
    <MoneyInput
      label={label}
      id={id}
      currency={currency}
      disabled={disabled}
      value={magnitude}
      onChange={(next) => onChange(signedMinor(next, negative))}
      onBlur={() => setLeft(true)}
      message={message}
      leading={sign}
    />
  );
}
