import { createRoute } from '@tanstack/react-router';
import { attendanceModule } from '../../attendance/public';
import { financeModule } from '../../finance/public';
import { HomeScreen } from '../../foundation/app/components/HomeScreen';
import { ComingSoonCard } from '../../foundation/shell/screens/ComingSoonCard';
import { ModuleAddress } from '../../foundation/shell/screens/ModuleAddress';
import { NotFoundView } from '../../foundation/shell/screens/NotFoundView';
import { HelpScreen } from '../../foundation/workspace/help/HelpScreen';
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
// order, between the foundation's own screens.

/** The signed-in user's own pay, which this version does not have yet. */
function MyPayScreen() {
  return <ComingSoonCard icon="finance" title="shell.account.myPay" />;
}

const home = createRoute({ getParentRoute: () => applicationRoute, path: '/', component: HomeScreen });

/** Any other single segment: a module reached by its id (the inbox), or not found. */
const moduleAddress = createRoute({ getParentRoute: () => applicationRoute, path: '$module', component: ModuleAddress });

/** Anything deeper that no route knows, shown inside the shell. */
const unknownAddress = createRoute({ getParentRoute: () => applicationRoute, path: '$', component: NotFoundView });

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
  createRoute({ getParentRoute: () => applicationRoute, path: '/my-pay', component: MyPayScreen }),
  logsModule.routes(applicationRoute),
  settingsModule.routes(applicationRoute),
  createRoute({ getParentRoute: () => applicationRoute, path: '/help', component: HelpScreen }),
  moduleAddress,
  unknownAddress,
] as const;
