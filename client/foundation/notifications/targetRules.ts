import { Temporal } from 'temporal-polyfill';
import type { AnyOf, Granted } from '../shell/access/accessLevel';
import { stringifySearchParams } from '../routing/searchEncoding';
import type { NotificationItem } from './notification';
import { textParam } from './notification';

// The pieces modules build their notification targets from: each module says, for the kinds of record it owns,
// who may open such a notification and which address it leads to.

/** Where a notification leads: an address, and the branch to select first when it names one. */
export interface NotificationTarget {
  readonly href: string;
  readonly branchId: string | null;
}

export interface TargetContext {
  readonly granted: Granted;
  /** The clinic's IANA time zone. */
  readonly timeZone: string;
}

export type TargetParams = Readonly<Record<string, unknown>>;
export type TargetSubject = Pick<NotificationItem, 'titleKey' | 'params' | 'entityType' | 'entityId'>;

export interface NotificationRule {
  /** Any one of these opens it; none listed means everyone may. */
  readonly anyOf?: AnyOf;
  /** The address and branch, or null when a parameter is missing or invalid. */
  resolve(params: TargetParams, subject: TargetSubject, context: TargetContext): NotificationTarget | null;
}

const LOCAL_DATE = /^\d{4}-\d{2}-\d{2}$/;

export function at(pathname: string, search: Record<string, unknown> = {}, branchId: string | null = null): NotificationTarget {
  return { href: pathname + stringifySearchParams(search), branchId };
}

/** The address named by one id parameter. */
export function byId(pathname: (id: string) => string, name: string): NotificationRule['resolve'] {
  return (params) => {
    const id = textParam(params, name);
    return id === null ? null : at(pathname(id));
  };
}

/** The notification's own record id, when it is a usable text. */
export function entityId(subject: TargetSubject): string | null {
  return textParam({ id: subject.entityId }, 'id');
}

/** A calendar date as the service writes it, and one that exists. */
export function isLocalDate(text: string): boolean {
  if (!LOCAL_DATE.test(text)) return false;
  try {
    Temporal.PlainDate.from(text, { overflow: 'reject' });
    return true;
  } catch {
    return false;
  }
}
