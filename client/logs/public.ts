// What the rest of the application uses of the logs module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { upcomingModule } from '../foundation/shell/screens/moduleRoutes';

export const logsModule = {
  id: 'logs',
  routes: <TParent extends AnyRoute>(application: TParent) => upcomingModule(application, '/logs', 'logs'),
} satisfies ModuleContribution;
