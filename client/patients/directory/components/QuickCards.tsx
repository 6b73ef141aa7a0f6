import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { QUICK_CARDS, type QuickCard } from '../directoryChanges';

export interface QuickCardsProps {
  /** The counts per card; null when they are not known (loading or failed). */
  readonly counts: Readonly<Record<QuickCard, number>> | null;
  readonly isOn: (card: QuickCard) => boolean;
  readonly onToggle: (card: QuickCard) => void;
}

/** The four quick filters with their counts; a pressed card's filter is on. */
export function QuickCards({ counts, isOn, onToggle }: QuickCardsProps) {
  const { t } = useLocale();
  const { formatters } = useShell();
  return (
    <div role="group" aria-label={t('patients.directory.quick.label')} className="directory-cards">
      {QUICK_CARDS.map((card) => (
        <button key={card} type="button" aria-pressed={isOn(card)} className="directory-card" onClick={() => onToggle(card)}>
          <span className="directory-card__label">{t(`patients.directory.quick.${card}`)}</span>
          {counts && <span className="directory-card__count">{formatters.number(counts[card])}</span>}
        </button>
      ))}
    </div>
  );
}
