import { NumberField, type NumberFieldProps } from './NumberField';

export type QuantityFieldProps = Omit<NumberFieldProps, 'min' | 'step' | 'fractionDigits' | 'trimFraction' | 'precise'>;

/** A whole number of units, at least 1. */
export function QuantityField(props: QuantityFieldProps) {
  return <NumberField {...props} min={1} step={1} fractionDigits={0} />;
}
