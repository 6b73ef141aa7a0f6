// What the rest of the application uses of the tasks module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { moduleArea, upcoming } from '../foundation/shell/screens/moduleRoutes';

export const tasksModule = {
  id: 'tasks',
  routes: <TParent extends AnyRoute>(application: TParent) => {
    const tasks = moduleArea(application, '/tasks', 'tasks');
    return tasks.addChildren([upcoming(tasks, '/', 'tasks')]);
  },
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;
