// What the rest of the application uses of the finance module.
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { financeRoutes } from './routes';

export const financeModule = {
  id: 'finance',
  routes: financeRoutes,
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;
