import type { NotificationCategory } from '../../src/gql/contract';

/** One notification as the centre holds it. */
export interface NotificationItem {
  readonly __typename?: 'Notification';
  readonly id: string;
  readonly category: NotificationCategory;
  readonly titleKey: string;
  /** A JSON object from the service; anything else is treated as no parameters. */
  readonly params: unknown;
  readonly entityType: string | null;
  readonly entityId: string | null;
  readonly seenAt: string | null;
  readonly createdAt: string;
}

/** The parameters as a plain record; anything that is not a JSON object gives none. */
export function paramsOf(notification: Pick<NotificationItem, 'params'>): Readonly<Record<string, unknown>> {
  const { params } = notification;
  if (typeof params === 'string') {
    try {
      return paramsOf({ params: JSON.parse(params) as unknown });
    } catch {
      return {};
    }
  }
  return typeof params === 'object' && params !== null && !Array.isArray(params)
    ? (params as Record<string, unknown>)
    : {};
}

/** A non-empty string, else null. */
export function textParam(params: Readonly<Record<string, unknown>>, name: string): string | null {
  const value = params[name];
  return typeof value === 'string' && value.trim() !== '' ? value : null;
}

const MINOR_TEXT = /^-?\d+$/;
/** ISO instant with a date, a time and an offset (Z or ±hh:mm). */
const INSTANT_TEXT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:Z|[+-]\d{2}:\d{2})$/i;

/** Minor units as text: an optional minus sign and digits. */
export function amountParam(params: Readonly<Record<string, unknown>>, name: string): string | null {
  const value = params[name];
  return typeof value === 'string' && MINOR_TEXT.test(value) ? value : null;
}

/** An ISO instant with its offset that names a real moment. */
export function instantParam(params: Readonly<Record<string, unknown>>, name: string): string | null {
  const value = params[name];
  if (typeof value !== 'string' || !INSTANT_TEXT.test(value)) return null;
  return Number.isNaN(new Date(value).getTime()) ? null : value;
}
