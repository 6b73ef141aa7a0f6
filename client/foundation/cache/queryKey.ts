/**
 * Query keys: named handles for the parts of the normalised cache a feature's queries read. A key is a frozen path
 * (for naming and nesting) with frozen targets: root query fields, optionally narrowed by arguments, and entities.
 */
import { canonicalStringify } from '@apollo/client/utilities';

export type PathSegment = string | number;

/** Every cached variant of a root query field, or only those whose arguments include `args`. */
export interface FieldTarget {
  readonly fieldName: string;
  readonly args?: Readonly<Record<string, unknown>>;
}

/** One normalised record: its type name and the fields that identify it (`id`, or the type's own key fields). */
export interface EntityTarget {
  readonly __typename: string;
  readonly [keyField: string]: string | number;
}

export type KeyTarget = FieldTarget | EntityTarget;

export interface QueryKey {
  readonly path: readonly PathSegment[];
  readonly targets: readonly KeyTarget[];
}

const createdKeys = new WeakSet<object>();

export function isQueryKey(value: unknown): value is QueryKey {
  return typeof value === 'object' && value !== null && createdKeys.has(value);
}

export function isEntityTarget(target: KeyTarget): target is EntityTarget {
  return '__typename' in target;
}

function frozenTarget(target: KeyTarget): KeyTarget {
  if (isEntityTarget(target)) return Object.freeze({ ...target });
  return Object.freeze(
    target.args === undefined
      ? { fieldName: target.fieldName }
      : { fieldName: target.fieldName, args: Object.freeze({ ...target.args }) },
  );
}

export function queryKey(path: readonly PathSegment[], targets: readonly KeyTarget[]): QueryKey {
  const key: QueryKey = Object.freeze({ path: Object.freeze([...path]), targets: Object.freeze(targets.map(frozenTarget)) });
  createdKeys.add(key);
  return key;
}

function covers(parent: FieldTarget, child: FieldTarget): boolean {
  if (parent.fieldName !== child.fieldName) return false;
  return parent.args === undefined || canonicalStringify(parent.args) === canonicalStringify(child.args);
}

/**
 * A key below `parent`: its path extends the parent's, and each of its field targets must be one the parent covers
 * (same field, and the parent names no arguments or the same arguments). The parent path prints as JavaScript joins
 * an array: `[expenses,day]`.
 */
export function childKey(parent: QueryKey, suffix: readonly PathSegment[], targets: readonly KeyTarget[]): QueryKey {
  const parentFields = parent.targets.filter((target): target is FieldTarget => !isEntityTarget(target));
  for (const target of targets) {
    if (isEntityTarget(target)) continue;
    if (!parentFields.some((parentField) => covers(parentField, target))) {
      throw new Error(`childKey: [${parent.path.join(',')}] does not cover ${target.fieldName}`);
    }
  }
  return queryKey([...parent.path, ...suffix], targets);
}
