import type { Translate } from '../i18n/translator';
import { amountParam, instantParam, paramsOf, textParam, type NotificationItem } from './notification';

/** What the texts need to show money and moments the clinic's way. */
export interface TextFormatters {
  /** Minor-unit text in the clinic's currency. */
  companyMoney(minor: string): string;
  /** Date and time in the clinic's time zone. */
  dateTime(instant: string): string;
}

type Params = Readonly<Record<string, unknown>>;
type Values = Record<string, string>;
/** The values a text needs, or null when a parameter fails its check. */
type ValueReader = (params: Params, format: TextFormatters) => Values | null;

const FIXED_KEYS = [
  'inventoryOrderAwaitingApproval',
  'inventoryOrderApproved',
  'inventoryOrderRejected',
  'inventoryReceiptAwaitingApproval',
  'inventoryReceiptApproved',
  'inventoryReceiptRejected',
  'scheduledTransferRequested',
  'scheduledTransferConfirmed',
  'scheduledTransferRejected',
  'scheduledTransferCancelled',
] as const;

const FIXED_WITHOUT_VARIANT = [
  'stockBelowMinimum',
  'inventoryDailySummary',
  'stockTransferIncoming',
  'stockTransferCancelled',
  'taskAssigned',
  'taskOverdue',
  'taskAwaitingApproval',
  'taskApproved',
  'taskReopened',
  'recallsDueSummary',
  'reportExportReady',
  'reportExportFailed',
  'formExpiring',
  'formExpired',
  'packageExpiring',
] as const;

function texts(...names: string[]): ValueReader {
  return (params) => {
    const values: Values = {};
    for (const name of names) {
      const value = textParam(params, name);
      if (value === null) return null;
      values[name] = value;
    }
    return values;
  };
}

function withAmount(textName: string): ValueReader {
  return (params, format) => {
    const text = textParam(params, textName);
    const minor = amountParam(params, 'amountMinor');
    return text === null || minor === null ? null : { [textName]: text, amount: format.companyMoney(minor) };
  };
}

function nameAndTime(params: Params, format: TextFormatters): Values | null {
  const patientName = textParam(params, 'patientName');
  const startsAt = instantParam(params, 'startsAt');
  return patientName === null || startsAt === null ? null : { patientName, startsAt: format.dateTime(startsAt) };
}

const fixed: ValueReader = () => ({});

/** Keys of texts with parameters, each with how its values are read and checked. */
const READERS: Readonly<Record<string, ValueReader>> = {
  ...Object.fromEntries(FIXED_KEYS.flatMap((key) => [[key, fixed], [`${key}NoAmount`, fixed]])),
  ...Object.fromEntries(FIXED_WITHOUT_VARIANT.map((key) => [key, fixed])),
  onlinePaymentSucceeded: withAmount('invoiceNumber'),
  onlinePaymentFailed: withAmount('invoiceNumber'),
  transferAwaiting: withAmount('number'),
  transferConfirmed: withAmount('number'),
  formSignedOnline: texts('formName'),
  operationNeedsApproval: texts('procedureName'),
  medicalSubmitted: texts('patientName'),
  pendingPatientRegistered: texts('patientName'),
  appointmentQrRegistration: nameAndTime,
  appointmentConfirmedByPatient: nameAndTime,
};

const APPOINTMENT_KEYS = new Set([
  'appointmentBooked',
  'appointmentCheckedIn',
  'appointmentCanceled',
  'appointmentMoved',
  'appointmentUpdated',
]);

const KEY_PREFIX = 'notifications.';
const FALLBACK = 'notifications.centre.fallback';

function own(table: object, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(table, key);
}

function appointmentText(key: string, params: Params, t: Translate, format: TextFormatters): string {
  const startsAt = instantParam(params, 'startsAt');
  if (startsAt === null) return t(FALLBACK);
  const patientName = textParam(params, 'patientName') ?? t('notifications.centre.aPatient');
  const values = { patientName, startsAt: format.dateTime(startsAt) };
  if (key !== 'appointmentMoved') return t(KEY_PREFIX + key, values);
  const previous = instantParam(params, 'previousStartsAt');
  if (previous === null || new Date(previous).getTime() === new Date(startsAt).getTime()) {
    return t(`${KEY_PREFIX}appointmentUpdated`, values);
  }
  return t(KEY_PREFIX + key, { ...values, previousStartsAt: format.dateTime(previous) });
}

/** The text a notification reads as; an unknown key or parameters that fail their checks read "New notification". */
export function notificationText(
  notification: Pick<NotificationItem, 'titleKey' | 'params'>,
  t: Translate,
  format: TextFormatters,
): string {
  const { titleKey } = notification;
  if (!titleKey.startsWith(KEY_PREFIX)) return t(FALLBACK);
  const key = titleKey.slice(KEY_PREFIX.length);
  const params = paramsOf(notification);
  if (APPOINTMENT_KEYS.has(key)) return appointmentText(key, params, t, format);
  if (!own(READERS, key)) return t(FALLBACK);
  const values = READERS[key]!(params, format);
  return values === null ? t(FALLBACK) : t(titleKey, values);
}
