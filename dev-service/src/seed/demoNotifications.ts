// Every demo user's notifications: five across categories, the two oldest already seen, each opening a demo record.
import type { NotificationCategory } from '../generated/contract.js';
import { DEMO_USERS } from './demoClinic.js';

export interface DemoNotification {
  id: string;
  userId: string;
  category: NotificationCategory;
  titleKey: string;
  params: Record<string, string | null>;
  entityType: string | null;
  entityId: string | null;
  seenAt: string | null;
  createdAt: string;
}

type Template = Omit<DemoNotification, 'id' | 'userId' | 'seenAt' | 'createdAt'>;

// Newest first.
const TEMPLATES: Template[] = [
  {
    category: 'INVOICES',
    titleKey: 'notifications.onlinePaymentSucceeded',
    params: { invoiceNumber: 'INV-1001', amountMinor: '25000', invoiceId: 'invoice-1001' },
    entityType: 'Invoice',
    entityId: 'invoice-1001',
  },
  {
    category: 'APPOINTMENTS',
    titleKey: 'notifications.appointmentBooked',
    params: { patientName: 'Fatima Al-Obaidi', startsAt: '2026-01-03T07:30:00.000Z', branchId: 'branch-karrada' },
    entityType: 'Appointment',
    entityId: null,
  },
  {
    category: 'TASKS',
    titleKey: 'notifications.taskAssigned',
    params: { taskId: 'task-1' },
    entityType: 'Task',
    entityId: 'task-1',
  },
  {
    category: 'PENDING_PATIENTS',
    titleKey: 'notifications.pendingPatientRegistered',
    params: { patientName: 'Ahmed Al-Jubouri', patientId: 'patient-001' },
    entityType: 'Patient',
    entityId: 'patient-001',
  },
  {
    category: 'REPORTS',
    titleKey: 'notifications.reportExportReady',
    params: { report: 'revenue', format: 'XLSX', name: 'Revenue' },
    entityType: 'REPORT_EXPORT',
    entityId: 'export-1',
  },
];

const SEEN_FROM = 3;
const BASE = Date.parse('2026-01-01T05:00:00.000Z');
const HOUR = 3_600_000;

export const DEMO_NOTIFICATIONS: readonly DemoNotification[] = DEMO_USERS.flatMap((user) =>
  TEMPLATES.map((template, index) => {
    const createdAt = new Date(BASE - index * HOUR).toISOString();
    return {
      ...template,
      id: `notification-${user.id.replace(/^user-/, '')}-${index + 1}`,
      userId: user.id,
      seenAt: index >= SEEN_FROM ? new Date(BASE - index * HOUR + 60_000).toISOString() : null,
      createdAt,
    };
  }),
);
