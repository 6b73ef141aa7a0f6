import { Fragment } from 'react';
import { useT } from '../../i18n/useLocale';
import type { KeyChord } from './shortcutTable';
import './shortcuts.css';

export interface ShortcutKeysProps {
  readonly keys: readonly KeyChord[];
  readonly className?: string;
}

/** Keys as the keyboard shows them, laid out left to right in every language; alternatives joined by "or". */
export function ShortcutKeys({ keys, className }: ShortcutKeysProps) {
  const t = useT();
  return (
    <span className={className ? `shortcut-keys ${className}` : 'shortcut-keys'}>
      {keys.map((chord, index) => (
        <Fragment key={chord.join('+')}>
          {index > 0 && <span className="shortcut-keys__or"> {t('shell.shortcuts.or')} </span>}
          <kbd dir="ltr">
            {chord.map((key) => (
              <kbd key={key}>{key}</kbd>
            ))}
          </kbd>
        </Fragment>
      ))}
    </span>
  );
}
