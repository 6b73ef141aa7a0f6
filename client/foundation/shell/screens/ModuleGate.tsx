import type { ReactNode } from 'react';
import { useShell } from '../context/useShell';
import { moduleById, type ModuleId } from '../modules/modules';
import { NoAccessView } from './NoAccessView';

/** A module's screens, or the no-access view when the user may not open the module. */
export function ModuleGate({ moduleId, children }: { readonly moduleId: ModuleId; readonly children: ReactNode }) {
  const { visibleModules } = useShell();
  const module = moduleById(moduleId);
  if (!module) throw new Error(`Unknown module ${moduleId}`);
  if (!visibleModules.includes(module)) return <NoAccessView module={module} />;
  return children;
}
