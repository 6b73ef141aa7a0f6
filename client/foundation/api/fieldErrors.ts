import { ApiError } from './apiError';

/**
 * The top-level input fields a VALIDATION error names, from `extensions.fields` (a list) or `extensions.field`
 * (one name): each cut at its first "." or "[", without duplicates. Any other code names no fields.
 */
export function fieldErrors(error: ApiError): string[] {
  if (error.code !== 'VALIDATION') return [];
  const { fields, field } = error.extensions;
  const named: unknown[] = Array.isArray(fields) ? fields : [field];
  const result = new Set<string>();
  for (const entry of named) {
    if (typeof entry !== 'string') continue;
    const top = entry.split(/[.[]/, 1)[0] ?? '';
    if (top !== '') result.add(top);
  }
  return [...result];
}
