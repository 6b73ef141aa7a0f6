/** Longer values shown as JSON are cut to this many characters, followed by "…". */
export const LOG_VALUE_MAX = 80;

export interface LogChange {
  readonly field: string;
  readonly from: unknown;
  readonly to: unknown;
}

function cut(text: string): string {
  const characters = Array.from(text);
  return characters.length > LOG_VALUE_MAX ? `${characters.slice(0, LOG_VALUE_MAX).join('')}…` : text;
}

function itemText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  return JSON.stringify(value) ?? '';
}

/**
 * A logged value as the log shows it; null stands for "(empty)" (nothing, or blank text). Numbers and flags read as
 * text, lists are joined with ", ", and any other value is JSON cut to 80 characters.
 */
export function logValueText(value: unknown): string | null {
  if (value === null || value === undefined) return null;
  if (typeof value === 'string') return value.trim() === '' ? null : value;
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  if (Array.isArray(value)) return value.length === 0 ? null : value.map(itemText).join(', ');
  return cut(JSON.stringify(value) ?? '');
}

/** The changed fields of a log entry, in the order the server wrote them; anything that is not a change is skipped. */
export function logChanges(changes: unknown): LogChange[] {
  if (typeof changes !== 'object' || changes === null || Array.isArray(changes)) return [];
  return Object.entries(changes).flatMap(([field, change]) =>
    typeof change === 'object' && change !== null && !Array.isArray(change)
      ? [{ field, from: (change as { from?: unknown }).from ?? null, to: (change as { to?: unknown }).to ?? null }]
      : [],
  );
}
