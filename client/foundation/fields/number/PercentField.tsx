import { NumberField, type NumberFieldProps } from './NumberField';

export const PERCENT_DIGITS = 4;

export type PercentFieldProps = Omit<NumberFieldProps, 'min' | 'step' | 'largeStep' | 'fractionDigits' | 'trimFraction' | 'suffix' | 'precise'>;

/** A percent from 0 to 100 (or the given maximum) with up to four decimals. */
export function PercentField({ max = 100, ...props }: PercentFieldProps) {
  return <NumberField {...props} min={0} max={max} step={0.0001} largeStep={1} fractionDigits={PERCENT_DIGITS} trimFraction suffix="%" />;
}
