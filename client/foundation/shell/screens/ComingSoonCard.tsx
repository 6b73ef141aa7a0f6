import { useId } from 'react';
import { useT } from '../../i18n/useLocale';
import { ModuleIcon } from '../modules/ModuleIcon';
import type { ModuleId } from '../modules/modules';

export interface ComingSoonCardProps {
  readonly icon: ModuleId;
  /** The catalogue key of the title. */
  readonly title: string;
}

/** Stands in for screens that are not part of this version yet. */
export function ComingSoonCard({ icon, title }: ComingSoonCardProps) {
  const t = useT();
  const id = useId();
  return (
    <section className="card coming-soon" aria-labelledby={id}>
      <ModuleIcon module={icon} size={32} />
      <h2 id={id}>{t(title)}</h2>
      <p>{t('shell.comingSoon')}</p>
    </section>
  );
}
