import { hasAnyOf, type Granted } from '../access/accessLevel';
import type { PermissionName } from '../../../src/gql/contract';
import {
  CLINICAL_SETTINGS_AREAS,
  COMMUNICATION_SETTINGS_AREAS,
  INVENTORY_AREAS,
  namesOfAreas,
  TREATMENT_SETTINGS_AREAS,
} from './areas';

// The modules of the application, in navigation order, and who may open each.

export type ModuleId =
  | 'home' | 'calendar' | 'patients' | 'operations' | 'tasks' | 'finance' | 'labs' | 'messages' | 'inbox'
  | 'inventory' | 'reports' | 'attendance' | 'logs' | 'settings' | 'help';

export interface ModuleDefinition {
  readonly id: ModuleId;
  /** The module's own address; its screens live at and below it. */
  readonly path: string;
  readonly labelKey: string;
  /** Any one of these names opens the module; `always` means everyone signed in. */
  readonly access: 'always' | readonly PermissionName[];
  /** Main modules sit at the top of the rail, footer modules at its bottom. */
  readonly placement: 'main' | 'footer';
  /** Counted as visible but never shown in the rail: its screens do not exist yet. */
  readonly placeholder?: true;
}

const FINANCE: readonly PermissionName[] = [
  'VIEW_PATIENTS_INVOICE', 'VIEW_PATIENTS_PAYMENTS', 'VIEW_PATIENTS_QUOTATION', 'VIEW_TREASURY', 'VIEW_ADMIN_CASH',
  'VIEW_COUNTER', 'VIEW_EXPENSES', 'VIEW_ANALYTICS_INCOME_STATEMENT', 'VIEW_ANALYTICS_TREASURY', 'VIEW_INCOMES',
  'ADD_NEW_SUPPLIER', 'EDIT_SUPPLIER', 'VIEW_SALARIES', 'CONFIRM_SALARY', 'EDIT_PAY_SETUP', 'VIEW_SALARY_ADJUSTMENT',
  'ADD_SALARY_ADJUSTMENT', 'WRITE_OFF_STAFF_BALANCE', 'VIEW_ANALYTICS_DOCTORS',
];

const REPORTS: readonly PermissionName[] = [
  'VIEW_ANALYTICS_REPORTS', 'VIEW_ANALYTICS_INCOME_STATEMENT', 'VIEW_ANALYTICS_TREASURY', 'VIEW_ANALYTICS_APPOINTMENTS',
  'VIEW_ANALYTICS_PATIENTS', 'VIEW_ANALYTICS_TOP25', 'VIEW_ANALYTICS_DOCTORS', 'VIEW_ANALYTICS_OPERATIONS',
  'VIEW_ANALYTICS_QUOTATIONS', 'VIEW_ANALYTICS_INVOICES', 'VIEW_ANALYTICS_PAYMENTS', 'VIEW_ANALYTICS_EXPENSES',
  'VIEW_ANALYTICS_INCOMES', 'VIEW_ANALYTICS_INVENTORY', 'VIEW_ANALYTICS_MASTER_INVENTORY', 'VIEW_ANALYTICS_LABS',
  'VIEW_ANALYTICS_COMMUNICATIONS', 'VIEW_ANALYTICS_TASKS', 'VIEW_SALARIES',
];

const SETTINGS: readonly PermissionName[] = [
  ...new Set<PermissionName>([
    'VIEW_BRANCHES', 'VIEW_USERS', 'VIEW_GROUPS', 'EDIT_COMPANY', 'EDIT_BRANCH_CALENDAR', 'EDIT_COMPANY_TYPES',
    'EDIT_ATTENDANCE_LOCATIONS',
    ...namesOfAreas(TREATMENT_SETTINGS_AREAS, CLINICAL_SETTINGS_AREAS, COMMUNICATION_SETTINGS_AREAS),
    'EDIT_BRANCH_TREASURY', 'ADD_TREASURY', 'ADD_NEW_TREASURY', 'EDIT_TREASURY', 'DELETE_TREASURY', 'EDIT_BRANCH',
    'EDIT_BRANCHES', 'EDIT_FINANCE_DOCTOR', 'EDIT_USER', 'EDIT_USERS', 'RUN_SCHEDULED_JOBS', 'VIEW_SALARIES',
    'EDIT_PAY_SETUP', 'VIEW_INVENTORY_STORAGE', 'ADD_INVENTORY_STORAGE', 'EDIT_INVENTORY_STORAGE',
    'DELETE_INVENTORY_STORAGE', 'VIEW_INVENTORY', 'VIEW_MASTER_INVENTORY', 'ADD_MASTER_INVENTORY',
  ]),
];

export const MODULES: readonly ModuleDefinition[] = [
  { id: 'home', path: '/', labelKey: 'modules.home', access: 'always', placement: 'main' },
  { id: 'calendar', path: '/calendar', labelKey: 'modules.calendar', access: ['VIEW_APPOINTMENTS'], placement: 'main' },
  { id: 'patients', path: '/patients', labelKey: 'modules.patients', access: ['VIEW_PATIENTS_DETAILS'], placement: 'main' },
  {
    id: 'operations', path: '/operations', labelKey: 'modules.operations',
    access: ['VIEW_PATIENTS_HISTORY', 'VIEW_ADMIN_OPERATIONS'], placement: 'main',
  },
  { id: 'tasks', path: '/tasks', labelKey: 'tasks.module', access: 'always', placement: 'main' },
  { id: 'finance', path: '/finance', labelKey: 'modules.finance', access: FINANCE, placement: 'main' },
  {
    id: 'labs', path: '/labs', labelKey: 'labs.module', access: ['VIEW_LAB', 'ADD_NEW_LAB_ORDER', 'VIEW_EXPENSES'],
    placement: 'main',
  },
  { id: 'messages', path: '/messages', labelKey: 'modules.messages', access: ['VIEW_SMS', 'VIEW_ADMIN_SMS'], placement: 'main' },
  {
    id: 'inbox', path: '/inbox', labelKey: 'modules.inbox', access: ['VIEW_SYSTEM_CHAT'], placement: 'main',
    placeholder: true,
  },
  { id: 'inventory', path: '/inventory', labelKey: 'inventory.module', access: namesOfAreas(INVENTORY_AREAS), placement: 'main' },
  { id: 'reports', path: '/reports', labelKey: 'modules.reports', access: REPORTS, placement: 'main' },
  {
    id: 'attendance', path: '/attendance', labelKey: 'modules.attendance',
    access: ['EDIT_ATTENDANCE', 'DELETE_ATTENDANCE', 'DELETE_ATTENDANCES'], placement: 'main',
  },
  { id: 'logs', path: '/logs', labelKey: 'modules.logs', access: ['VIEW_LOGS'], placement: 'footer' },
  { id: 'settings', path: '/settings', labelKey: 'modules.settings', access: SETTINGS, placement: 'footer' },
  { id: 'help', path: '/help', labelKey: 'modules.help', access: 'always', placement: 'footer' },
];

const BY_ID: ReadonlyMap<string, ModuleDefinition> = new Map(MODULES.map((module) => [module.id, module]));

export function moduleById(id: string): ModuleDefinition | undefined {
  return BY_ID.get(id);
}

/** What decides whether a module opens: the user's permissions and whether the clinic shows them analytics. */
export interface ModuleAccess {
  readonly granted: Granted;
  readonly analyticsVisible: boolean;
}

export function canOpenModule(module: ModuleDefinition, { granted, analyticsVisible }: ModuleAccess): boolean {
  if (module.id === 'reports' && !analyticsVisible) return false;
  return module.access === 'always' || hasAnyOf(granted, module.access);
}

/** The modules the user may open, in navigation order. */
export function visibleModulesFor(access: ModuleAccess): readonly ModuleDefinition[] {
  return MODULES.filter((module) => canOpenModule(module, access));
}

/**
 * The module that owns an address: home for "/", otherwise the first module (home excepted) whose path is the
 * address or is followed in it by "/". Undefined when none does.
 */
export function owningModule(pathname: string): ModuleDefinition | undefined {
  if (pathname === '/') return BY_ID.get('home');
  return MODULES.find(
    (module) => module.id !== 'home' && (pathname === module.path || pathname.startsWith(`${module.path}/`)),
  );
}
