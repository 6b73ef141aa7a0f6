import { useEffect, useState } from 'react';
import type { PlatformKind } from '../../platform/types';
import { useServices } from '../servicesContext';
import { sharedUpdateCheck, type UpdateCheckResult } from './updateCheck';

export interface DeviceInfo {
  readonly kind: PlatformKind;
  /** Null until the version is known (and when it cannot be read). */
  readonly version: string | null;
  /** Null until the shared update check has answered. */
  readonly update: UpdateCheckResult | null;
}

export function useDeviceInfo(): DeviceInfo {
  const { platform } = useServices();
  const [version, setVersion] = useState<string | null>(null);
  const [update, setUpdate] = useState<UpdateCheckResult | null>(null);

  useEffect(() => {
    let active = true;
    platform.appVersion().then(
      (value) => {
        if (active) setVersion(value);
      },
      () => undefined,
    );
    void sharedUpdateCheck(platform.updater).then((result) => {
      if (active) setUpdate(result);
    });
    return () => {
      active = false;
    };
  }, [platform]);

  return { kind: platform.kind, version, update };
}
