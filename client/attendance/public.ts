// What the rest of the application uses of the attendance module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { upcomingModule } from '../foundation/shell/screens/moduleRoutes';

export const attendanceModule = {
  id: 'attendance',
  routes: <TParent extends AnyRoute>(application: TParent) => upcomingModule(application, '/attendance', 'attendance'),
} satisfies ModuleContribution;
