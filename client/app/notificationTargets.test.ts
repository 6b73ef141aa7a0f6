import { describe, expect, it } from 'vitest';
import { notificationTarget, type NotificationTarget } from '../foundation/notifications/notificationTarget';
import { grantedFrom } from '../foundation/shell/access/accessLevel';
import { loadModuleRegistry } from './modules';

// Where notifications lead, with the targets every module contributes put together as the app does.
const { notificationTargets } = await loadModuleRegistry();

const EVERYTHING = grantedFrom([
  'VIEW_PATIENTS_INVOICE', 'VIEW_TREASURY', 'VIEW_PATIENTS_DETAILS', 'VIEW_APPOINTMENTS', 'VIEW_EXPENSES',
  'VIEW_INVENTORY', 'VIEW_INVENTORY_PURCHASE', 'VIEW_PATIENTS_REMINDER', 'VIEW_DOWNLOAD',
]);

interface Subject {
  readonly entityType: string | null;
  readonly params?: unknown;
  readonly entityId?: string | null;
  readonly titleKey?: string;
}
type Case = [string, Subject, NotificationTarget | null];
const to = (href: string, branchId: string | null = null): NotificationTarget => ({ href, branchId });
const target = ({ entityType, params = {}, entityId = null, titleKey = 'notifications.other' }: Subject, granted = EVERYTHING) =>
  notificationTarget({ entityType, params, entityId, titleKey }, { granted, timeZone: 'Asia/Baghdad' }, notificationTargets);

describe('where a notification leads', () => {
  it.each<Case>([
    ['an invoice', { entityType: 'Invoice', params: { invoiceId: 'inv/9' } }, to('/finance/invoices/inv%2F9')],
    ['a scheduled-transfer request', { entityType: 'TreasuryTransfer', titleKey: 'notifications.scheduledTransferRequestedNoAmount' }, to('/finance?tab=transfers&statuses=%5B%22REQUESTED%22%5D')],
    ['another transfer', { entityType: 'TreasuryTransfer' }, to('/finance?tab=transfers')],
    ['a treatment', { entityType: 'Operation', params: { patientId: 'p 1', operationId: 'op-3' } }, to('/patients/p%201?tab=operations&record=op-3')],
    ['a signed form', { entityType: 'FormInstance', params: { patientId: 'p1', formInstanceId: 'f-2' } }, to('/patients/p1?tab=forms&record=f-2')],
    ['a patient', { entityType: 'Patient', params: { patientId: 'p1' } }, to('/patients/p1')],
    ['a medical history', { entityType: 'Patient', params: { patientId: 'p1', submissionId: 's-4' }, titleKey: 'notifications.medicalSubmitted' }, to('/patients/p1?tab=medical&record=s-4')],
    // 22:30 UTC is already the next day in Baghdad.
    ['an appointment, on its clinic day', { entityType: 'Appointment', params: { startsAt: '2026-12-16T22:30:00Z', branchId: 'branch-b' } }, to('/calendar?date=2026-12-17&view=day', 'branch-b')],
    ['an expense', { entityType: 'Expense', params: { expenseId: 'e1' } }, to('/finance/expenses/e1')],
    ['a stock movement', { entityType: 'StockMovement', entityId: 'm1' }, to('/inventory?tab=movements&movement=m1')],
    ['a variation in a storage', { entityType: 'InventoryVariation', params: { storageId: 's1' }, entityId: 'v1' }, to('/inventory?tab=stock&variation=v1&storage=s1')],
    ['a variation anywhere', { entityType: 'InventoryVariation', entityId: 'v1' }, to('/inventory?tab=stock&variation=v1')],
    ['the stock alerts', { entityType: 'InventoryAlertSummary', params: { branchId: 'branch-a' } }, to('/inventory?tab=health', 'branch-a')],
    ['an order', { entityType: 'InventoryOrder', entityId: 'o1' }, to('/inventory/orders/o1')],
    ['a receipt', { entityType: 'InventoryReceipt', entityId: 'r1' }, to('/inventory/receipts/r1')],
    ['a task', { entityType: 'Task', params: { taskId: 't1' } }, to('/tasks?task=t1')],
    ['the recall digest', { entityType: 'RecallDigest', params: { branchId: 'branch-a', localDate: '2026-12-16' } }, to('/patients?list=remind&branch=branch-a&dueTo=2026-12-16', 'branch-a')],
    [
      'a ready export, with the report\u2019s own filter only',
      {
        entityType: 'REPORT_EXPORT', entityId: 'x1', titleKey: 'notifications.reportExportReady',
        params: { report: 'income', format: 'XLSX', name: 'Income', filter: { branch: 'b1', tags: ['a'], token: 'no' } },
      },
      to('/reports?report=income&branch=b1&tags=%5B%22a%22%5D&export=x1'),
    ],
    [
      'a failed export',
      {
        entityType: 'REPORT_EXPORT', entityId: 'x1', titleKey: 'notifications.reportExportFailed',
        params: { report: 'income', format: 'PDF', name: 'Income' },
      },
      to('/reports?report=income'),
    ],
  ])('%s', (_, subject, expected) => {
    expect(target(subject)).toEqual(expected);
  });

  it.each<Case>([
    ['an invoice without its id', { entityType: 'Invoice' }, null],
    ['an invoice with a numeric id', { entityType: 'Invoice', params: { invoiceId: 9 } }, null],
    ['a treatment without its patient', { entityType: 'Operation', params: { operationId: 'op-3' } }, null],
    ['an appointment without its time', { entityType: 'Appointment', params: { branchId: 'branch-a' } }, null],
    ['an appointment at a time that is not an instant', { entityType: 'Appointment', params: { startsAt: 'tomorrow' } }, null],
    ['an order without an entity id', { entityType: 'InventoryOrder' }, null],
    ['a recall digest on an impossible day', { entityType: 'RecallDigest', params: { branchId: 'b', localDate: '2026-02-30' } }, null],
    ['an unknown kind of record', { entityType: 'Spaceship', params: { id: 'x' }, entityId: 'x' }, null],
    ['a kind named after an object member', { entityType: 'toString', entityId: 'x' }, null],
    ['no kind of record', { entityType: null }, null],
    ['an export without its format', { entityType: 'REPORT_EXPORT', params: { report: 'income', name: 'Income' } }, null],
  ])('%s opens nothing', (_, subject, expected) => {
    expect(target(subject)).toEqual(expected);
  });

  it('leaves the export out for a user who may not download', () => {
    const ready = {
      entityType: 'REPORT_EXPORT', entityId: 'x1', titleKey: 'notifications.reportExportReady',
      params: { report: 'income', format: 'XLSX', name: 'Income' },
    };
    expect(target(ready, grantedFrom([]))).toEqual(to('/reports?report=income'));
  });

  it.each<[string, string, string[]]>([
    ['Invoice', 'VIEW_PATIENTS_INVOICE', ['VIEW_PATIENTS_DETAILS']],
    ['TreasuryTransfer', 'VIEW_ADMIN_CASH', ['VIEW_EXPENSES']],
    ['InventoryOrder', 'CONFIRM_INVENTORY_ORDER', ['VIEW_INVENTORY']],
    ['Appointment', 'VIEW_APPOINTMENTS', ['VIEW_PATIENTS_DETAILS']],
  ])('%s needs %s', (entityType, needed, others) => {
    const subject = { entityType, entityId: 'id-1', params: { invoiceId: 'i', startsAt: '2026-12-16T10:00:00Z' } };
    expect(target(subject, grantedFrom(others))).toBeNull();
    expect(target(subject, grantedFrom([needed]))).not.toBeNull();
  });
});
