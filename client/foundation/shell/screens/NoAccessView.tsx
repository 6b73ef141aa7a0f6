import { useT } from '../../i18n/useLocale';
import type { ModuleDefinition } from '../modules/modules';

export function NoAccessView({ module }: { readonly module: ModuleDefinition }) {
  const t = useT();
  return (
    <section className="shell-notice" aria-labelledby="no-access-title">
      <h2 id="no-access-title">{t('shell.noAccess.title')}</h2>
      <p>{t('shell.noAccess.body', { module: t(module.labelKey) })}</p>
    </section>
  );
}
