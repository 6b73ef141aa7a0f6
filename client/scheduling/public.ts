// What the rest of the application uses of the scheduling module: its contribution (the `calendar` entry of the module
// table), and the appointment dialog that other screens open.
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { loadSchedulingTexts } from './loadTexts';
import { schedulingRoutes } from './routes';

export const schedulingModule = {
  id: 'calendar',
  routes: schedulingRoutes,
  texts: loadSchedulingTexts,
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;

export { appointmentDialog, useAppointmentDialog, type AppointmentDialogInit } from './dialogStore/appointmentDialogStore';
export { LazyAppointmentsTab as AppointmentsTab } from './appointments/LazyAppointmentsTab';
export { AppointmentDialogHost } from './dialog/AppointmentDialogHost';
export { mayBook } from './shared/appointmentRights';
