import * as Menu from '@radix-ui/react-dropdown-menu';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { FIXED_COLUMN, type ColumnId } from '../columns';

export interface ColumnMenuProps {
  readonly columns: readonly ColumnId[];
  readonly hidden: ReadonlySet<ColumnId>;
  readonly onToggle: (column: ColumnId, hide: boolean) => void;
}

/** Which of the table's columns are shown. */
export function ColumnMenu({ columns, hidden, onToggle }: ColumnMenuProps) {
  const { t, dir } = useLocale();
  return (
    <Menu.Root dir={dir}>
      <Menu.Trigger className="directory-button">{t('patients.directory.columns.choose')}</Menu.Trigger>
      <Menu.Portal>
        <Menu.Content className="menu" align="end" sideOffset={6}>
          {columns
            .filter((column) => column !== FIXED_COLUMN)
            .map((column) => (
              <Menu.CheckboxItem
                key={column}
                className="menu__item"
                checked={!hidden.has(column)}
                onCheckedChange={(checked) => onToggle(column, !checked)}
                onSelect={(event) => event.preventDefault()}
              >
                <Menu.ItemIndicator className="menu__check" aria-hidden="true">✓</Menu.ItemIndicator>
                {t(`patients.directory.columns.${column}`)}
              </Menu.CheckboxItem>
            ))}
        </Menu.Content>
      </Menu.Portal>
    </Menu.Root>
  );
}
