/**
 * Reading back the arguments of a cached root field variant from the name the cache stores it under:
 * `field`, `field({"a":1})` or, for fields with key arguments, `field:{"a":1}`.
 */
import { canonicalStringify } from '@apollo/client/utilities';

function isPlainRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The variant's arguments, `{}` for a variant without any, or undefined when they cannot be read. */
export function storedArguments(storeFieldName: string, fieldName: string): Record<string, unknown> | undefined {
  if (storeFieldName === fieldName) return {};
  if (!storeFieldName.startsWith(fieldName)) return undefined;
  const rest = storeFieldName.slice(fieldName.length);
  let json: string;
  if (rest.startsWith('(') && rest.endsWith(')')) json = rest.slice(1, -1);
  else if (rest.startsWith(':')) json = rest.slice(1);
  else return undefined;
  try {
    const parsed: unknown = JSON.parse(json);
    return isPlainRecord(parsed) ? parsed : undefined;
  } catch {
    return undefined;
  }
}

/** True when every argument of the target equals (in a key-order-free text form) the variant's argument of that name. */
export function variantMatches(
  targetArgs: Readonly<Record<string, unknown>>,
  storeFieldName: string,
  fieldName: string,
): boolean {
  const stored = storedArguments(storeFieldName, fieldName);
  if (stored === undefined) return false;
  return Object.entries(targetArgs).every(([name, value]) => canonicalStringify(value) === canonicalStringify(stored[name]));
}
