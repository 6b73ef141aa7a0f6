// What the rest of the application uses of the reports module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { upcomingModule } from '../foundation/shell/screens/moduleRoutes';

export const reportsModule = {
  id: 'reports',
  routes: <TParent extends AnyRoute>(application: TParent) => upcomingModule(application, '/reports', 'reports'),
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;
