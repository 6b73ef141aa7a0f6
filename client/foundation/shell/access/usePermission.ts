import { useShell } from '../context/useShell';
import { hasAnyOf, type AnyOf } from './accessLevel';

/** True when the signed-in user holds any of the names with some access. */
export function usePermission(anyOf: AnyOf): boolean {
  return hasAnyOf(useShell().granted, anyOf);
}
