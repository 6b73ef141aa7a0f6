import { Temporal } from 'temporal-polyfill';
import { hasAnyOf, type AnyOf, type Granted } from '../shell/access/accessLevel';
import { INVENTORY_AREAS } from '../shell/modules/areas';
import { stringifySearchParams } from '../routing/searchEncoding';
import { instantParam, paramsOf, textParam, type NotificationItem } from './notification';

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

type Params = Readonly<Record<string, unknown>>;
type Subject = Pick<NotificationItem, 'titleKey' | 'params' | 'entityType' | 'entityId'>;

interface Rule {
  /** Any one of these opens it; none listed means everyone may. */
  readonly anyOf?: AnyOf;
  /** The address and branch, or null when a parameter is missing or invalid. */
  resolve(params: Params, subject: Subject, context: TargetContext): NotificationTarget | null;
}

const LOCAL_DATE = /^\d{4}-\d{2}-\d{2}$/;

/** The report filter's own parameters; anything else a stored filter holds stays out of the address. */
const REPORT_FILTER_KEYS = [
  'branch', 'month', 'from', 'to', 'preset', 'doctor', 'room', 'procedureGroup', 'tags', 'groupBy', 'compare',
] as const;

function isFilterValue(value: unknown): boolean {
  if (typeof value === 'string') return value !== '';
  return Array.isArray(value) && value.every((entry) => typeof entry === 'string');
}

/** The known filter values of a stored report filter (a JSON object, or its text). */
function reportFilter(filter: unknown): Record<string, unknown> {
  const values = paramsOf({ params: filter });
  return Object.fromEntries(
    REPORT_FILTER_KEYS.filter((key) => Object.hasOwn(values, key) && isFilterValue(values[key])).map((key) => [key, values[key]]),
  );
}

function at(pathname: string, search: Record<string, unknown> = {}, branchId: string | null = null): NotificationTarget {
  return { href: pathname + stringifySearchParams(search), branchId };
}

function patientAddress(patientId: string): string {
  return `/patients/${encodeURIComponent(patientId)}`;
}

function byId(pathname: (id: string) => string, name: string): Rule['resolve'] {
  return (params) => {
    const id = textParam(params, name);
    return id === null ? null : at(pathname(id));
  };
}

function patientRecord(tab: string, recordParam: string): Rule['resolve'] {
  return (params) => {
    const patientId = textParam(params, 'patientId');
    const record = textParam(params, recordParam);
    return patientId === null || record === null ? null : at(patientAddress(patientId), { tab, record });
  };
}

function entityId(subject: Subject): string | null {
  return textParam({ id: subject.entityId }, 'id');
}

function inventory(tab: string, name: string): Rule['resolve'] {
  return (_params, subject) => {
    const id = entityId(subject);
    return id === null ? null : at('/inventory', { tab, [name]: id });
  };
}

function isValidLocalDate(text: string): boolean {
  try {
    Temporal.PlainDate.from(text, { overflow: 'reject' });
    return true;
  } catch {
    return false;
  }
}

const RULES: Readonly<Record<string, Rule>> = {
  Invoice: {
    anyOf: 'VIEW_PATIENTS_INVOICE',
    resolve: byId((id) => `/finance/invoices/${encodeURIComponent(id)}`, 'invoiceId'),
  },
  TreasuryTransfer: {
    anyOf: ['VIEW_TREASURY', 'VIEW_ADMIN_CASH'],
    resolve: (_params, { titleKey }) =>
      titleKey.startsWith('notifications.scheduledTransferRequested')
        ? at('/finance', { tab: 'transfers', statuses: ['REQUESTED'] })
        : at('/finance', { tab: 'transfers' }),
  },
  Operation: { anyOf: 'VIEW_PATIENTS_DETAILS', resolve: patientRecord('operations', 'operationId') },
  FormInstance: { anyOf: 'VIEW_PATIENTS_DETAILS', resolve: patientRecord('forms', 'formInstanceId') },
  Patient: {
    anyOf: 'VIEW_PATIENTS_DETAILS',
    resolve: (params, subject, context) =>
      subject.titleKey === 'notifications.medicalSubmitted'
        ? patientRecord('medical', 'submissionId')(params, subject, context)
        : byId(patientAddress, 'patientId')(params, subject, context),
  },
  Appointment: {
    anyOf: 'VIEW_APPOINTMENTS',
    resolve: (params, _subject, { timeZone }) => {
      const startsAt = instantParam(params, 'startsAt');
      if (startsAt === null) return null;
      const date = Temporal.Instant.from(startsAt).toZonedDateTimeISO(timeZone).toPlainDate().toString();
      return at('/calendar', { date, view: 'day' }, textParam(params, 'branchId'));
    },
  },
  Expense: { anyOf: 'VIEW_EXPENSES', resolve: byId((id) => `/finance/expenses/${encodeURIComponent(id)}`, 'expenseId') },
  StockMovement: { anyOf: INVENTORY_AREAS.movements, resolve: inventory('movements', 'movement') },
  InventoryVariation: {
    anyOf: INVENTORY_AREAS.stock,
    resolve: (params, subject) => {
      const id = entityId(subject);
      if (id === null) return null;
      return at('/inventory', { tab: 'stock', variation: id, storage: textParam(params, 'storageId') ?? undefined });
    },
  },
  InventoryAlertSummary: {
    anyOf: INVENTORY_AREAS.health,
    resolve: (params) => at('/inventory', { tab: 'health' }, textParam(params, 'branchId')),
  },
  InventoryOrder: {
    anyOf: INVENTORY_AREAS.orders,
    resolve: (_params, subject) => {
      const id = entityId(subject);
      return id === null ? null : at(`/inventory/orders/${encodeURIComponent(id)}`);
    },
  },
  InventoryReceipt: {
    anyOf: INVENTORY_AREAS.receipts,
    resolve: (_params, subject) => {
      const id = entityId(subject);
      return id === null ? null : at(`/inventory/receipts/${encodeURIComponent(id)}`);
    },
  },
  Task: {
    resolve: (params) => {
      const id = textParam(params, 'taskId');
      return id === null ? null : at('/tasks', { task: id });
    },
  },
  RecallDigest: {
    anyOf: 'VIEW_PATIENTS_REMINDER',
    resolve: (params) => {
      const branchId = textParam(params, 'branchId');
      const localDate = textParam(params, 'localDate');
      if (branchId === null || localDate === null || !LOCAL_DATE.test(localDate) || !isValidLocalDate(localDate)) return null;
      return at('/patients', { list: 'remind', branch: branchId, dueTo: localDate }, branchId);
    },
  },
  REPORT_EXPORT: {
    resolve: (params, subject, { granted }) => {
      const report = textParam(params, 'report');
      if (report === null || textParam(params, 'format') === null || textParam(params, 'name') === null) return null;
      const search: Record<string, unknown> = { report, ...reportFilter(params.filter) };
      const exportId = entityId(subject);
      if (subject.titleKey === 'notifications.reportExportReady' && exportId !== null && hasAnyOf(granted, 'VIEW_DOWNLOAD')) {
        search.export = exportId;
      }
      return at('/reports', search);
    },
  },
};

/**
 * Where opening the notification leads, or null when it leads nowhere: an unknown kind of record, a missing or
 * invalid parameter, or a user without the permission it needs.
 */
export function notificationTarget(subject: Subject, { granted, timeZone }: TargetContext): NotificationTarget | null {
  const { entityType } = subject;
  if (entityType === null || !Object.prototype.hasOwnProperty.call(RULES, entityType)) return null;
  const rule = RULES[entityType]!;
  if (rule.anyOf !== undefined && !hasAnyOf(granted, rule.anyOf)) return null;
  return rule.resolve(paramsOf(subject), subject, { granted, timeZone });
}
