import { attendanceModule } from '../attendance/public';
import { clinicalModule } from '../clinical/public';
import { financeModule } from '../finance/public';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import type { ModuleRegistry } from '../foundation/shell/modules/registry';
import { inventoryModule } from '../inventory/public';
import { labsModule } from '../labs/public';
import { logsModule } from '../logs/public';
import { messagesModule } from '../messages/public';
import { operationsModule } from '../operations/public';
import { patientsModule } from '../patients/public';
import { reportsModule } from '../reports/public';
import { schedulingModule } from '../scheduling/public';
import { settingsModule } from '../settings/public';
import { tasksModule } from '../tasks/public';

/**
 * Every module's contribution, in the module table's order (clinical, which has no screens of its own, beside the
 * patients whose record shows it). A new module adds its one line here and its routes in `routes/moduleRoutes.tsx`.
 */
export const MODULE_CONTRIBUTIONS: readonly ModuleContribution[] = [
  schedulingModule,
  patientsModule,
  clinicalModule,
  operationsModule,
  tasksModule,
  financeModule,
  labsModule,
  messagesModule,
  inventoryModule,
  reportsModule,
  attendanceModule,
  logsModule,
  settingsModule,
];

/**
 * Loads what every module adds to the workspace (each in its own chunk, side by side) and puts it together; the
 * assembling code comes with them, with the signed-in area.
 */
export async function loadModuleRegistry(modules: readonly ModuleContribution[] = MODULE_CONTRIBUTIONS): Promise<ModuleRegistry> {
  const [{ assembleRegistry }, loaded] = await Promise.all([
    import('../foundation/shell/modules/registry'),
    Promise.all(modules.map(async (module) => (module.workspace ? (await module.workspace()).default : {}))),
  ]);
  return assembleRegistry(loaded);
}
