import { createRoute, lazyRouteComponent } from '@tanstack/react-router';
import { attendanceModule } from '../../attendance/public';
import { financeModule } from '../../finance/public';
import { inventoryModule } from '../../inventory/public';
import { labsModule } from '../../labs/public';
import { logsModule } from '../../logs/public';
import { messagesModule } from '../../messages/public';
import { operationsModule } from '../../operations/public';
import { patientsModule } from '../../patients/public';
import { reportsModule } from '../../reports/public';
import { schedulingModule } from '../../scheduling/public';
import { settingsModule } from '../../settings/public';
import { tasksModule } from '../../tasks/public';
import { applicationRoute } from './applicationRoute';

// Every address of the signed-in area: each module's routes as its contribution gives them, in the module table's
// order, between the foundation's own screens. The tree is part of the first screen; every screen's code loads
// when it is first shown.

const home = createRoute({
  getParentRoute: () => applicationRoute,
  path: '/',
  component: lazyRouteComponent(() => import('../../foundation/app/components/HomeScreen'), 'HomeScreen'),
});

/** Any other single segment: a module reached by its id (the inbox), or not found. */
const moduleAddress = createRoute({
  getParentRoute: () => applicationRoute,
  path: '$module',
  component: lazyRouteComponent(() => import('../../foundation/shell/screens/ModuleAddress'), 'ModuleAddress'),
});

/** Anything deeper that no route knows, shown inside the shell. */
const unknownAddress = createRoute({
  getParentRoute: () => applicationRoute,
  path: '$',
  component: lazyRouteComponent(() => import('../../foundation/shell/screens/NotFoundView'), 'NotFoundView'),
});

const myPay = createRoute({
  getParentRoute: () => applicationRoute,
  path: '/my-pay',
  component: lazyRouteComponent(() => import('./MyPayScreen'), 'MyPayScreen'),
});

const help = createRoute({
  getParentRoute: () => applicationRoute,
  path: '/help',
  component: lazyRouteComponent(() => import('../../foundation/workspace/help/HelpScreen'), 'HelpScreen'),
});

export const moduleRoutes = [
  home,
  schedulingModule.routes(applicationRoute),
  patientsModule.routes(applicationRoute),
  operationsModule.routes(applicationRoute),
  tasksModule.routes(applicationRoute),
  financeModule.routes(applicationRoute),
  labsModule.routes(applicationRoute),
  messagesModule.routes(applicationRoute),
  inventoryModule.routes(applicationRoute),
  reportsModule.routes(applicationRoute),
  attendanceModule.routes(applicationRoute),
  myPay,
  logsModule.routes(applicationRoute),
  settingsModule.routes(applicationRoute),
  help,
  moduleAddress,
  unknownAddress,
] as const;
