import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { bilingualName } from '../../../foundation/i18n/languages';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { ToothEffect } from '../../teeth/effects';

/** Finding effects offered on the bar; the rest of the finding effects sit under "More" when the catalogue has them. */
export const QUICK_EFFECTS: readonly ToothEffect[] = ['CARIES', 'MISSING'];
export const MORE_EFFECTS: readonly ToothEffect[] = ['FRACTURE', 'WATCH', 'MOBILITY', 'PERIAPICAL_LESION', 'IMPACTED'];

export interface QuickItem {
  id: string;
  name: string;
  nameAr?: string | null;
}

export interface QuickToolProps {
  armed: ToothEffect | null;
  items: QuickItem[];
  itemId: string | null;
  /** Effects under "More" that have at least one catalogue condition. */
  moreEffects: ToothEffect[];
  onArm: (effect: ToothEffect | null) => void;
  onItem: (id: string) => void;
}

/** "What a click does": plain selection, or painting a condition on every tooth clicked or dragged across. */
export function QuickTool({ armed, items, itemId, moreEffects, onArm, onItem }: QuickToolProps) {
  const { t, locale, dir } = useLocale();
  const chip = (effect: ToothEffect | null) => (
    <button key={effect ?? 'select'} type="button" role="radio" aria-checked={armed === effect} onClick={() => onArm(effect)}>
      {effect === null ? t('chart.quick.select') : t(`chart.effect.${effect}`)}
    </button>
  );
  const armedFromMore = armed !== null && !QUICK_EFFECTS.includes(armed);
  return (
    <div className="chart-quick">
      <div className="chart-segmented" role="radiogroup" aria-label={t('chart.quick.label')}>
        {chip(null)}
        {QUICK_EFFECTS.map(chip)}
        {armedFromMore && chip(armed)}
      </div>
      {moreEffects.length > 0 && (
        <DropdownMenu.Root dir={dir}>
          <DropdownMenu.Trigger className="button chart-toolbar__button">{t('chart.quick.more')}</DropdownMenu.Trigger>
          <DropdownMenu.Portal>
            <DropdownMenu.Content className="chart-menu" align="start" sideOffset={4}>
              {moreEffects.map((effect) => (
                <DropdownMenu.Item key={effect} className="chart-menu__item" onSelect={() => onArm(effect)}>
                  {t(`chart.effect.${effect}`)}
                </DropdownMenu.Item>
              ))}
            </DropdownMenu.Content>
          </DropdownMenu.Portal>
        </DropdownMenu.Root>
      )}
      {armed !== null && items.length === 0 && (
        <p className="chart-muted" role="status">
          {t('chart.quick.noCondition', { effect: t(`chart.effect.${armed}`) })}
        </p>
      )}
      {armed !== null && items.length > 1 && (
        <label className="chart-field chart-field--inline">
          {t('chart.quick.item')}
          <select className="chart-input" value={itemId ?? ''} onChange={(event) => onItem(event.target.value)}>
            {items.map((item) => (
              <option key={item.id} value={item.id}>
                {bilingualName(item.name, item.nameAr, locale)}
              </option>
            ))}
          </select>
        </label>
      )}
    </div>
  );
}
