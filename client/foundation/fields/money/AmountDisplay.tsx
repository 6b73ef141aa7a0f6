import { useMoneyText } from './useMoneyText';
import './amountDisplay.css';

export interface AmountDisplayProps {
  /** Minor units as whole-number text; missing shows a dash. */
  readonly amountMinor: string | null | undefined;
  readonly currency: string;
}

/** An amount in the clinic's currency, isolated left to right with tabular figures. */
export function AmountDisplay({ amountMinor, currency }: AmountDisplayProps) {
  const moneyText = useMoneyText(currency);
  if (amountMinor === null || amountMinor === undefined) return <span className="amount-display">—</span>;
  return (
    <span className="amount-display" dir="ltr">
      {moneyText(amountMinor)}
    </span>
  );
}
