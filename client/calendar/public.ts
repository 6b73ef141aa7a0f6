// What the rest of the application uses of the calendar module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { upcomingModule } from '../foundation/shell/screens/moduleRoutes';

export const calendarModule = {
  id: 'calendar',
  routes: <TParent extends AnyRoute>(application: TParent) => upcomingModule(application, '/calendar', 'calendar'),
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;
