// What the rest of the application uses of the labs module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { moduleArea, upcoming } from '../foundation/shell/screens/moduleRoutes';

export const labsModule = {
  id: 'labs',
  routes: <TParent extends AnyRoute>(application: TParent) => {
    const labs = moduleArea(application, '/labs', 'labs');
    return labs.addChildren([upcoming(labs, '/', 'labs')]);
  },
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;
