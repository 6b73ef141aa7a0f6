// What the rest of the application uses of the treatments (operations) module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { upcomingModule } from '../foundation/shell/screens/moduleRoutes';

export const operationsModule = {
  id: 'operations',
  routes: <TParent extends AnyRoute>(application: TParent) => upcomingModule(application, '/operations', 'operations'),
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;
