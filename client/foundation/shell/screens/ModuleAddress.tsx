import { useParams } from '@tanstack/react-router';
import { useShell } from '../context/useShell';
import { moduleById } from '../modules/modules';
import { ComingSoonCard } from './ComingSoonCard';
import { NoAccessView } from './NoAccessView';
import { NotFoundView } from './NotFoundView';

/**
 * A module reached by its id in the address: not found unless the id names a module other than home, the no-access
 * view without access, otherwise the module's card (its screens are not part of this version).
 */
export function ModuleAddress() {
  const { visibleModules } = useShell();
  const id = useParams({ strict: false, select: (params) => params.module });
  const module = id === undefined ? undefined : moduleById(id);
  if (!module || module.id === 'home') return <NotFoundView />;
  if (!visibleModules.includes(module)) return <NoAccessView module={module} />;
  return <ComingSoonCard icon={module.id} title={module.labelKey} />;
}
