import * as Menu from '@radix-ui/react-dropdown-menu';
import { useNavigate } from '@tanstack/react-router';
import { useState } from 'react';
import { toast } from 'sonner';
import { useServices } from '../../app/servicesContext';
import { NotificationSettingsDialog } from '../../notifications/components/NotificationSettingsDialog';
import { LANGUAGES, type Language } from '../../i18n/languages';
import { pickName } from '../../locale/names';
import { useLocale } from '../../i18n/useLocale';
import { THEMES, type Theme } from '../../locale/preferences/preferences';
import { usePreferences } from '../../locale/preferences/usePreferences';
import { useShell } from '../context/useShell';
import { initialsOf } from './initials';

function isTheme(value: string): value is Theme {
  return (THEMES as readonly string[]).includes(value);
}

function isLanguage(value: string): value is Language {
  return (LANGUAGES as readonly string[]).includes(value);
}

/** The signed-in user: preferences, their own pages and signing out. */
export function AccountMenu() {
  const { t, dir, locale: pageLocale } = useLocale();
  const { me, branch } = useShell();
  const { session } = useServices();
  const { locale, theme, setLocale, setTheme } = usePreferences();
  const navigate = useNavigate();
  const [settingsOpen, setSettingsOpen] = useState(false);
  const name = pickName(me.user, pageLocale);
  const group = pickName(me.group, pageLocale);
  const detail = branch ? t('shell.account.detail', { group, branch: pickName(branch, pageLocale) }) : group;

  const signOut = () => {
    void session.signOut({ onFailure: () => toast.error(t('shell.signOutFailed')) });
  };

  return (
    <>
      <Menu.Root dir={dir}>
        <Menu.Trigger className="account-button" aria-label={t('shell.account.menu', { name })}>
          <span className="account-button__avatar" aria-hidden="true">
            {initialsOf(name)}
          </span>
          <span className="account-button__text" aria-hidden="true">
            <span className="account-button__name">{name}</span>
            <span className="account-button__detail">{detail}</span>
          </span>
        </Menu.Trigger>
        <Menu.Portal>
          <Menu.Content className="menu" align="end" sideOffset={6}>
            <Menu.Label className="menu__label">{t('theme.label')}</Menu.Label>
            <Menu.RadioGroup value={theme} onValueChange={(value) => isTheme(value) && setTheme(value)}>
              {THEMES.map((option) => (
                <Menu.RadioItem key={option} value={option} className="menu__item">
                  <Menu.ItemIndicator className="menu__check" aria-hidden="true">✓</Menu.ItemIndicator>
                  {t(`theme.${option}`)}
                </Menu.RadioItem>
              ))}
            </Menu.RadioGroup>
            <Menu.Separator className="menu__separator" />
            <Menu.Label className="menu__label">{t('language.label')}</Menu.Label>
            <Menu.RadioGroup value={locale} onValueChange={(value) => isLanguage(value) && setLocale(value)}>
              {LANGUAGES.map((option) => (
                <Menu.RadioItem key={option} value={option} className="menu__item" lang={option}>
                  <Menu.ItemIndicator className="menu__check" aria-hidden="true">✓</Menu.ItemIndicator>
                  {t(`language.${option}`)}
                </Menu.RadioItem>
              ))}
            </Menu.RadioGroup>
            <Menu.Separator className="menu__separator" />
            <Menu.Item className="menu__item" onSelect={() => setSettingsOpen(true)}>
              {t('notifications.centre.settings.open')}
            </Menu.Item>
            <Menu.Item className="menu__item" onSelect={() => void navigate({ to: '/my-pay' })}>
              {t('shell.account.myPay')}
            </Menu.Item>
            <Menu.Separator className="menu__separator" />
            <Menu.Item className="menu__item" onSelect={signOut}>
              {t('shell.signOut')}
            </Menu.Item>
          </Menu.Content>
        </Menu.Portal>
      </Menu.Root>
      <NotificationSettingsDialog open={settingsOpen} onOpenChange={setSettingsOpen} />
    </>
  );
}
