import { serviceError } from '../errors.js';

/** Where a timeline page ends: entries strictly older than this position come next. */
export interface TimelinePosition {
  occurredAt: string;
  kind: string;
  id: string;
}

export function encodeCursor(position: TimelinePosition): string {
  return Buffer.from(JSON.stringify([position.occurredAt, position.kind, position.id]), 'utf8').toString('base64url');
}

/** The position a cursor names; VALIDATION naming `before` when it is not one this service wrote. */
export function decodeCursor(cursor: string): TimelinePosition {
  try {
    const parts = JSON.parse(Buffer.from(cursor, 'base64url').toString('utf8')) as unknown;
    if (Array.isArray(parts) && parts.length === 3 && parts.every((part) => typeof part === 'string')) {
      const [occurredAt, kind, id] = parts as string[];
      return { occurredAt, kind, id };
    }
  } catch {
    // falls through to the refusal
  }
  throw serviceError('VALIDATION', { field: 'before', fields: ['before'] });
}

/** Newest first; ties broken by kind, then id, so that paging never skips or repeats an entry. */
export function compareNewestFirst(a: TimelinePosition, b: TimelinePosition): number {
  if (a.occurredAt !== b.occurredAt) return a.occurredAt < b.occurredAt ? 1 : -1;
  if (a.kind !== b.kind) return a.kind < b.kind ? -1 : 1;
  if (a.id !== b.id) return a.id < b.id ? 1 : -1;
  return 0;
}
