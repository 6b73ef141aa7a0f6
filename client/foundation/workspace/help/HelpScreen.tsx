import { useId } from 'react';
import { useT } from '../../i18n/useLocale';
import { isApplePlatform } from '../keyboard/keyboardContext';
import { ShortcutKeys } from '../shortcuts/ShortcutKeys';
import { keysFor, SHORTCUT_AREAS } from '../shortcuts/shortcutTable';
import './help.css';

/** The keyboard shortcuts, area by area, with the keys of this system. */
export function HelpScreen() {
  const t = useT();
  const titleId = useId();
  const apple = isApplePlatform();
  return (
    <section className="card help-screen" aria-labelledby={titleId}>
      <h2 id={titleId}>{t('shell.help.title')}</h2>
      {SHORTCUT_AREAS.map((area) => (
        <table key={area.heading} className="help-screen__table">
          <caption>{t(area.heading)}</caption>
          <thead>
            <tr>
              <th scope="col">{t('shell.help.action')}</th>
              <th scope="col">{t('shell.help.keys')}</th>
            </tr>
          </thead>
          <tbody>
            {area.shortcuts.map((shortcut) => (
              <tr key={shortcut.action}>
                <td>{t(shortcut.action)}</td>
                <td>
                  <ShortcutKeys keys={keysFor(shortcut, apple)} />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      ))}
    </section>
  );
}
