import { PERMISSION_NAMES, type PermissionName } from '../../../src/gql/contract';

/** How much of something a user may see: everything, only the records they created, or nothing. */
export type AccessLevel = 'all' | 'created' | 'none';

/** The permission names a user holds, limited to the names this client knows. */
export type Granted = ReadonlySet<PermissionName>;

const KNOWN: ReadonlySet<string> = new Set<string>(PERMISSION_NAMES);

const CREATED_PREFIX = 'VIEW_CREATED_';
const VIEW_PREFIX = 'VIEW_';

/** Names whose created-only counterpart does not follow the usual spelling. */
const CREATED_COUNTERPARTS: Readonly<Partial<Record<PermissionName, PermissionName>>> = {
  VIEW_CLAIMS: 'VIEW_CREATED_CLAIM',
};

export function isPermissionName(name: string): name is PermissionName {
  return KNOWN.has(name);
}

/** The known names among what the service granted; unknown names are dropped. */
export function grantedFrom(permissions: readonly string[]): Granted {
  return new Set(permissions.filter(isPermissionName));
}

/** The created-only counterpart of a view permission, when the client knows one. */
export function createdCounterpart(name: PermissionName): PermissionName | null {
  if (!name.startsWith(VIEW_PREFIX) || name.startsWith(CREATED_PREFIX)) return null;
  const special = CREATED_COUNTERPARTS[name];
  if (special) return special;
  const candidate = CREATED_PREFIX + name.slice(VIEW_PREFIX.length);
  return isPermissionName(candidate) ? candidate : null;
}

export function accessLevel(granted: Granted, name: PermissionName): AccessLevel {
  if (name.startsWith(CREATED_PREFIX)) return granted.has(name) ? 'created' : 'none';
  if (granted.has(name)) return 'all';
  const counterpart = createdCounterpart(name);
  return counterpart !== null && granted.has(counterpart) ? 'created' : 'none';
}

/** One name or a list of names, of which any one is enough. */
export type AnyOf = PermissionName | readonly PermissionName[];

/** True when at least one of the names gives the user some access. */
export function hasAnyOf(granted: Granted, anyOf: AnyOf): boolean {
  const names: readonly PermissionName[] = typeof anyOf === 'string' ? [anyOf] : anyOf;
  return names.some((name) => accessLevel(granted, name) !== 'none');
}
