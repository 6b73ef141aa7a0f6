import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { ChartFilter } from '../../teeth/chartLayout';

const FILTERS: ChartFilter[] = ['ALL', 'FINDINGS', 'PLANNED', 'COMPLETED'];

export interface ViewFilterMenuProps {
  filter: ChartFilter;
  showRejected: boolean;
  onChange: (view: { filter: ChartFilter; showRejected: boolean }) => void;
}

/** "Show: All, with rejected": which marks the chart draws. */
export function ViewFilterMenu({ filter, showRejected, onChange }: ViewFilterMenuProps) {
  const { t, dir } = useLocale();
  const label = t('chart.filter.button', { filter: t(`chart.filter.${filter}`) });
  return (
    <DropdownMenu.Root dir={dir}>
      <DropdownMenu.Trigger className="button chart-toolbar__button">
        {showRejected ? t('chart.filter.withRejected', { label }) : label}
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content className="chart-menu" align="start" sideOffset={4}>
          <DropdownMenu.RadioGroup value={filter} onValueChange={(value) => onChange({ filter: value as ChartFilter, showRejected })}>
            {FILTERS.map((value) => (
              <DropdownMenu.RadioItem key={value} value={value} className="chart-menu__item">
                <DropdownMenu.ItemIndicator className="chart-menu__check">✓</DropdownMenu.ItemIndicator>
                {t(`chart.filter.${value}`)}
              </DropdownMenu.RadioItem>
            ))}
          </DropdownMenu.RadioGroup>
          <DropdownMenu.Separator className="chart-menu__separator" />
          <DropdownMenu.CheckboxItem
            className="chart-menu__item"
            checked={showRejected}
            onCheckedChange={(checked) => onChange({ filter, showRejected: checked })}
          >
            <DropdownMenu.ItemIndicator className="chart-menu__check">✓</DropdownMenu.ItemIndicator>
            {t('chart.filter.showRejected')}
          </DropdownMenu.CheckboxItem>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
