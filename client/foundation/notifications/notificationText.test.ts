import { describe, expect, it } from 'vitest';
import { currentCatalogues } from '../i18n/catalogues';
import { createTranslator } from '../i18n/translator';
import { createFormatters } from '../locale/numbers/formatters';
import { notificationText } from './notificationText';

const t = createTranslator('en', currentCatalogues());
const format = createFormatters({ locale: 'en', currency: 'IQD', timeZone: 'Asia/Baghdad' });
/** Plain values are isolated inside sentences; the table reads better without the marks. */
const plain = (text: string) => text.replace(/[\u2068\u2069]/g, '');

const AT = '2026-12-16T07:30:00Z'; // 10:30 in Baghdad
const EARLIER = '2026-12-15T09:00:00+03:00';

describe('notification texts', () => {
  it.each<[string, string, unknown, string]>([
    ['a fixed title', 'notifications.taskAssigned', {}, 'New task for you'],
    ['the no-amount variant', 'notifications.inventoryOrderApprovedNoAmount', null, 'Purchase order approved'],
    [
      'an amount in the clinic currency',
      'notifications.onlinePaymentSucceeded',
      { invoiceNumber: 'INV-7', amountMinor: '-12500' },
      'Online payment of -IQD 12,500 for invoice INV-7 succeeded',
    ],
    ['a missing invoice number', 'notifications.onlinePaymentSucceeded', { amountMinor: '100' }, 'New notification'],
    ['an amount that is not minor units', 'notifications.transferConfirmed', { number: 'T-1', amountMinor: '12.5' }, 'New notification'],
    ['an amount given as a number', 'notifications.transferConfirmed', { number: 'T-1', amountMinor: 125 }, 'New notification'],
    ['an empty name', 'notifications.formSignedOnline', { formName: '  ' }, 'New notification'],
    ['a time in the clinic zone', 'notifications.appointmentConfirmedByPatient', { patientName: 'Salma', startsAt: AT }, 'Salma confirmed the appointment on Dec 16, 2026, 10:30 AM'],
    ['a time without an offset', 'notifications.appointmentQrRegistration', { patientName: 'Salma', startsAt: '2026-12-16T10:30:00' }, 'New notification'],
    ['an appointment without a patient name', 'notifications.appointmentBooked', { patientName: null, startsAt: AT }, 'New appointment with a patient on Dec 16, 2026, 10:30 AM'],
    ['an appointment without a time', 'notifications.appointmentCanceled', { patientName: 'Salma' }, 'New notification'],
    [
      'a move',
      'notifications.appointmentMoved',
      { patientName: 'Salma', startsAt: AT, previousStartsAt: EARLIER },
      'The appointment with Salma moved from Dec 15, 2026, 9:00 AM to Dec 16, 2026, 10:30 AM',
    ],
    [
      'a move to the same instant in another offset',
      'notifications.appointmentMoved',
      { patientName: 'Salma', startsAt: AT, previousStartsAt: '2026-12-16T10:30:00+03:00' },
      'The appointment with Salma on Dec 16, 2026, 10:30 AM was changed',
    ],
    ['a move without its earlier time', 'notifications.appointmentMoved', { patientName: 'Salma', startsAt: AT, previousStartsAt: null }, 'The appointment with Salma on Dec 16, 2026, 10:30 AM was changed'],
    ['parameters as JSON text', 'notifications.medicalSubmitted', '{"patientName":"Omar"}', 'Omar sent their medical history'],
    ['an unknown key', 'notifications.somethingNew', {}, 'New notification'],
    ['a key of the centre itself', 'notifications.centre.title', {}, 'New notification'],
    ['a key outside notifications', 'shell.appName', {}, 'New notification'],
  ])('%s', (_, titleKey, params, expected) => {
    expect(plain(notificationText({ titleKey, params }, t, format))).toBe(expected);
  });

  it('reads in Arabic too', () => {
    const ar = createTranslator('ar', currentCatalogues());
    expect(notificationText({ titleKey: 'notifications.somethingNew', params: {} }, ar, format)).toBe('إشعار جديد');
  });
});
