import { describe, expect, it } from 'vitest';
import { grantedFrom } from '../shell/access/accessLevel';
import { notificationTarget, type NotificationTarget } from './notificationTarget';

const EVERYTHING = grantedFrom([
  'VIEW_PATIENTS_INVOICE', 'VIEW_TREASURY', 'VIEW_PATIENTS_DETAILS', 'VIEW_APPOINTMENTS', 'VIEW_EXPENSES',
  'VIEW_INVENTORY', 'VIEW_INVENTORY_PURCHASE', 'VIEW_PATIENTS_REMINDER',
]);
const context = { granted: EVERYTHING, timeZone: 'Asia/Baghdad' };

type Case = [string, string | null, Record<string, unknown>, string | null, NotificationTarget | null];
const to = (href: string, branchId: string | null = null): NotificationTarget => ({ href, branchId });

describe('where a notification leads', () => {
  it.each<Case>([
    ['an invoice', 'Invoice', { invoiceId: 'inv/9' }, null, to('/finance/invoices/inv%2F9')],
    ['a scheduled-transfer request', 'TreasuryTransfer', {}, null, to('/finance?tab=transfers&statuses=%5B%22REQUESTED%22%5D')],
    ['another transfer', 'TreasuryTransfer', {}, null, to('/finance?tab=transfers')],
    ['a treatment', 'Operation', { patientId: 'p 1', operationId: 'op-3' }, null, to('/patients/p%201?tab=operations&record=op-3')],
    ['a signed form', 'FormInstance', { patientId: 'p1', formInstanceId: 'f-2' }, null, to('/patients/p1?tab=forms&record=f-2')],
    ['a patient', 'Patient', { patientId: 'p1' }, null, to('/patients/p1')],
    ['a medical history', 'Patient', { patientId: 'p1', submissionId: 's-4' }, null, to('/patients/p1?tab=medical&record=s-4')],
    // 22:30 UTC is already the next day in Baghdad.
    ['an appointment, on its clinic day', 'Appointment', { startsAt: '2026-12-16T22:30:00Z', branchId: 'branch-b' }, null, to('/calendar?date=2026-12-17&view=day', 'branch-b')],
    ['an expense', 'Expense', { expenseId: 'e1' }, null, to('/finance/expenses/e1')],
    ['a stock movement', 'StockMovement', {}, 'm1', to('/inventory?tab=movements&movement=m1')],
    ['a variation in a storage', 'InventoryVariation', { storageId: 's1' }, 'v1', to('/inventory?tab=stock&variation=v1&storage=s1')],
    ['a variation anywhere', 'InventoryVariation', {}, 'v1', to('/inventory?tab=stock&variation=v1')],
    ['the stock alerts', 'InventoryAlertSummary', { branchId: 'branch-a' }, null, to('/inventory?tab=health', 'branch-a')],
    ['an order', 'InventoryOrder', {}, 'o1', to('/inventory/orders/o1')],
    ['a receipt', 'InventoryReceipt', {}, 'r1', to('/inventory/receipts/r1')],
    ['a task', 'Task', { taskId: 't1' }, null, to('/tasks?task=t1')],
    ['the recall digest', 'RecallDigest', { branchId: 'branch-a', localDate: '2026-12-16' }, null, to('/patients?list=remind&branch=branch-a&dueTo=2026-12-16', 'branch-a')],
  ])('%s', (name, entityType, params, entityId, expected) => {
    const titleKey = name.includes('request') ? 'notifications.scheduledTransferRequestedNoAmount'
      : name.includes('medical') ? 'notifications.medicalSubmitted' : 'notifications.other';
    expect(notificationTarget({ titleKey, entityType, entityId, params }, context)).toEqual(expected);
  });

  it.each<Case>([
    ['an invoice without its id', 'Invoice', {}, null, null],
    ['an invoice with a numeric id', 'Invoice', { invoiceId: 9 }, null, null],
    ['a treatment without its patient', 'Operation', { operationId: 'op-3' }, null, null],
    ['an appointment without its time', 'Appointment', { branchId: 'branch-a' }, null, null],
    ['an appointment at a time that is not an instant', 'Appointment', { startsAt: 'tomorrow' }, null, null],
    ['an order without an entity id', 'InventoryOrder', {}, null, null],
    ['a recall digest on an impossible day', 'RecallDigest', { branchId: 'b', localDate: '2026-02-30' }, null, null],
    ['an unknown kind of record', 'Spaceship', { id: 'x' }, 'x', null],
    ['a kind named after an object member', 'toString', {}, 'x', null],
    ['no kind of record', null, {}, null, null],
  ])('%s opens nothing', (_, entityType, params, entityId, expected) => {
    expect(notificationTarget({ titleKey: 'notifications.x', entityType, entityId, params }, context)).toEqual(expected);
  });

  it.each<[string, string, string[]]>([
    ['Invoice', 'VIEW_PATIENTS_INVOICE', ['VIEW_PATIENTS_DETAILS']],
    ['TreasuryTransfer', 'VIEW_ADMIN_CASH', ['VIEW_EXPENSES']],
    ['InventoryOrder', 'CONFIRM_INVENTORY_ORDER', ['VIEW_INVENTORY']],
    ['Appointment', 'VIEW_APPOINTMENTS', ['VIEW_PATIENTS_DETAILS']],
  ])('%s needs %s', (entityType, needed, others) => {
    const subject = {
      titleKey: 'notifications.x', entityType, entityId: 'id-1',
      params: { invoiceId: 'i', startsAt: '2026-12-16T10:00:00Z' },
    };
    expect(notificationTarget(subject, { ...context, granted: grantedFrom(others) })).toBeNull();
    expect(notificationTarget(subject, { ...context, granted: grantedFrom([needed]) })).not.toBeNull();
  });
});
