// What the rest of the application uses of the settings module.
import { createRoute, type AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { moduleArea, upcoming } from '../foundation/shell/screens/moduleRoutes';

const SCREENS = [
  '/', 'attendance', 'calendar', 'clinical', 'communications', 'finance', 'front-desk', 'inventory', 'system', 'treatments',
] as const;

export const settingsModule = {
  id: 'settings',
  routes: <TParent extends AnyRoute>(application: TParent) => {
    const settings = moduleArea(application, '/settings', 'settings');
    const team = createRoute({ getParentRoute: () => settings, path: 'team' });
    return settings.addChildren([
      ...SCREENS.map((path) => upcoming(settings, path, 'settings')),
      team.addChildren([upcoming(team, '/', 'settings'), upcoming(team, 'users/$userId', 'settings')]),
    ]);
  },
} satisfies ModuleContribution;
