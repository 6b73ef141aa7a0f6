import * as Menu from '@radix-ui/react-dropdown-menu';
import { useLocale } from '../../i18n/useLocale';
import { pickName } from '../../locale/names';
import { useShell } from '../context/useShell';
import { WarningIcon } from './WarningIcon';

/** Where the user works now: a warning without a branch, the name alone with one, a menu with several. */
export function BranchSwitcher() {
  const { t, dir, locale } = useLocale();
  const { me, branch, selectBranch } = useShell();

  if (!branch) {
    return (
      <div className="branch-switcher branch-switcher--none" role="note">
        <WarningIcon />
        <div>
          <p className="branch-switcher__title">{t('shell.branch.none')}</p>
          <p className="branch-switcher__hint">{t('shell.branch.noneHint')}</p>
        </div>
      </div>
    );
  }

  if (me.branches.length === 1) {
    return (
      <p className="branch-switcher">
        <span className="visually-hidden">{`${t('shell.branch.label')}: `}</span>
        {pickName(branch, locale)}
      </p>
    );
  }

  return (
    <Menu.Root dir={dir}>
      <Menu.Trigger className="branch-switcher branch-switcher--menu" aria-label={`${t('shell.branch.label')}: ${pickName(branch, locale)}`}>
        <span>{pickName(branch, locale)}</span>
        <span aria-hidden="true" className="chevron" />
      </Menu.Trigger>
      <Menu.Portal>
        <Menu.Content className="menu" align="start" sideOffset={6}>
          <Menu.Label className="menu__label">{t('shell.branch.switch')}</Menu.Label>
          <Menu.RadioGroup value={branch.id} onValueChange={selectBranch}>
            {me.branches.map((option) => (
              <Menu.RadioItem key={option.id} value={option.id} className="menu__item">
                <Menu.ItemIndicator className="menu__check" aria-hidden="true">✓</Menu.ItemIndicator>
                {pickName(option, locale)}
              </Menu.RadioItem>
            ))}
          </Menu.RadioGroup>
        </Menu.Content>
      </Menu.Portal>
    </Menu.Root>
  );
}
