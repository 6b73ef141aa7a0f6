import { createRoute, type AnyRoute } from '@tanstack/react-router';
import type { ModuleId } from '../../shell/modules/modules';
import { ComingSoonCard } from '../../shell/screens/ComingSoonCard';
import { ModuleAddress } from '../../shell/screens/ModuleAddress';
import { comingSoon, comingSoonModule, moduleScreens } from '../../shell/screens/ModuleScreens';
import { NotFoundView } from '../../shell/screens/NotFoundView';
import { HelpScreen } from '../../workspace/help/HelpScreen';
import { HomeScreen } from '../components/HomeScreen';
import { patientDirectoryRoute } from '../../../patients/directory/route';
import { editPatientRoute, newPatientRoute } from '../../../patients/form/route';
import { patientRecordRoute } from '../../../patients/record/route';
import { applicationRoute } from './applicationRoute';

// Every address of the signed-in area. Each module's screens sit behind the module's access check; screens this
// version does not have yet say so.

/** A screen of a module at a path below the parent route, not part of this version yet. */
function upcoming<TParent extends AnyRoute, TPath extends string>(parent: TParent, path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => parent, path, component: comingSoon(moduleId) });
}

/** A module's own route: its access check around the screens below it. */
function area<TPath extends string>(path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => applicationRoute, path, component: moduleScreens(moduleId) });
}

/** A module of one screen, not part of this version yet. */
function upcomingModule<TPath extends string>(path: TPath, moduleId: ModuleId) {
  return createRoute({ getParentRoute: () => applicationRoute, path, component: comingSoonModule(moduleId) });
}

/** The signed-in user's own pay, which this version does not have yet. */
function MyPayScreen() {
  return <ComingSoonCard icon="finance" title="shell.account.myPay" />;
}

const home = createRoute({ getParentRoute: () => applicationRoute, path: '/', component: HomeScreen });

const patients = area('/patients', 'patients');
const patient = createRoute({ getParentRoute: () => patients, path: '$patientId' });
const patientRoutes = patients.addChildren([
  patientDirectoryRoute(patients),
  newPatientRoute(patients),
  upcoming(patients, 'import', 'patients'),
  patient.addChildren([patientRecordRoute(patient), editPatientRoute(patient)]),
]);

const tasks = area('/tasks', 'tasks');
const finance = area('/finance', 'finance');
const labs = area('/labs', 'labs');
const inventory = area('/inventory', 'inventory');

const settings = area('/settings', 'settings');
const team = createRoute({ getParentRoute: () => settings, path: 'team' });
const settingsRoutes = settings.addChildren([
  ...(['/', 'attendance', 'calendar', 'clinical', 'communications', 'finance', 'front-desk', 'inventory', 'system',
    'treatments'] as const).map((path) => upcoming(settings, path, 'settings')),
  team.addChildren([upcoming(team, '/', 'settings'), upcoming(team, 'users/$userId', 'settings')]),
]);

/** Any other single segment: a module reached by its id (the inbox), or not found. */
const moduleAddress = createRoute({ getParentRoute: () => applicationRoute, path: '$module', component: ModuleAddress });

/** Anything deeper that no route knows, shown inside the shell. */
const unknownAddress = createRoute({ getParentRoute: () => applicationRoute, path: '$', component: NotFoundView });

export const moduleRoutes = [
  home,
  upcomingModule('/calendar', 'calendar'),
  patientRoutes,
  upcomingModule('/operations', 'operations'),
  tasks.addChildren([upcoming(tasks, '/', 'tasks')]),
  finance.addChildren([
    ...(['/', 'invoices/new', 'invoices/$invoiceId', 'quotations/new', 'quotations/$quotationId', 'expenses/$expenseId',
      'salaries/$salaryId', 'suppliers/$supplierId', 'treasuries/$treasuryId'] as const).map((path) =>
      upcoming(finance, path, 'finance'),
    ),
  ]),
  labs.addChildren([upcoming(labs, '/', 'labs')]),
  upcomingModule('/messages', 'messages'),
  inventory.addChildren([
    ...(['/', 'import', 'items/$itemId', 'orders/new', 'orders/$orderId', 'receipts/new', 'receipts/$receiptId',
      'counts/$countId'] as const).map((path) => upcoming(inventory, path, 'inventory')),
  ]),
  upcomingModule('/reports', 'reports'),
  upcomingModule('/attendance', 'attendance'),
  createRoute({ getParentRoute: () => applicationRoute, path: '/my-pay', component: MyPayScreen }),
  upcomingModule('/logs', 'logs'),
  settingsRoutes,
  createRoute({ getParentRoute: () => applicationRoute, path: '/help', component: HelpScreen }),
  moduleAddress,
  unknownAddress,
] as const;
