import * as Tooltip from '@radix-ui/react-tooltip';
import { Link } from '@tanstack/react-router';
import { useLocale } from '../../i18n/useLocale';
import { ProductMark } from '../../session/signin/ProductMark';
import { useShell } from '../context/useShell';
import { ModuleIcon } from '../modules/ModuleIcon';
import type { ModuleDefinition } from '../modules/modules';

function RailLink({ module, side }: { readonly module: ModuleDefinition; readonly side: 'left' | 'right' }) {
  const { t } = useLocale();
  const label = t(module.labelKey);
  return (
    <li>
      <Tooltip.Root>
        <Tooltip.Trigger asChild>
          <Link
            to={module.path}
            className="rail-link"
            aria-label={label}
            activeOptions={{ exact: module.path === '/', includeSearch: false }}
          >
            <ModuleIcon module={module.id} />
          </Link>
        </Tooltip.Trigger>
        <Tooltip.Portal>
          <Tooltip.Content className="rail-tooltip" side={side} sideOffset={8}>
            {label}
          </Tooltip.Content>
        </Tooltip.Portal>
      </Tooltip.Root>
    </li>
  );
}

/** The modules the user may open: main ones at the top, footer ones at the bottom; tooltips open towards the content. */
export function NavigationRail() {
  const { t, dir } = useLocale();
  const { visibleModules } = useShell();
  const shown = visibleModules.filter((module) => !module.placeholder);
  const side = dir === 'rtl' ? 'left' : 'right';
  const list = (placement: ModuleDefinition['placement']) => (
    <ul className={`rail-list rail-list--${placement}`}>
      {shown
        .filter((module) => module.placement === placement)
        .map((module) => (
          <RailLink key={module.id} module={module} side={side} />
        ))}
    </ul>
  );
  return (
    <nav className="navigation-rail" aria-label={t('shell.navigation')}>
      <span className="rail-mark">
        <ProductMark size={28} />
      </span>
      {list('main')}
      {list('footer')}
    </nav>
  );
}
