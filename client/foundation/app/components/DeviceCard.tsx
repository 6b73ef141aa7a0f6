import { useT } from '../../i18n/useLocale';
import type { PlatformKind } from '../../platform/types';
import type { UpdateCheckResult } from '../update/updateCheck';

export interface DeviceCardProps {
  readonly kind: PlatformKind;
  readonly version: string | null;
  readonly update: UpdateCheckResult | null;
}

export function DeviceCard({ kind, version, update }: DeviceCardProps) {
  const t = useT();
  return (
    <section className="card device-card" aria-labelledby="device-card-title">
      <h2 id="device-card-title">{t('shell.device.title')}</h2>
      <p>{t(kind === 'desktop' ? 'shell.device.desktopApp' : 'shell.device.webApp')}</p>
      {version !== null && <p>{t('shell.device.version', { version })}</p>}
      {update?.status === 'available' && <p>{t('shell.device.updateAvailable', { version: update.offer.version })}</p>}
      {update?.status === 'upToDate' && <p>{t('shell.device.upToDate')}</p>}
    </section>
  );
}
