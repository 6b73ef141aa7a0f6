import type { ReactNode } from 'react';
import type { AnyOf } from './accessLevel';
import { usePermission } from './usePermission';

export interface PermissionGateProps {
  /** Any one of these names with some access shows the content. */
  readonly anyOf: AnyOf;
  /** Shown instead when the check fails; nothing by default. */
  readonly fallback?: ReactNode;
  readonly children: ReactNode;
}

export function PermissionGate({ anyOf, fallback = null, children }: PermissionGateProps) {
  return usePermission(anyOf) ? children : fallback;
}
