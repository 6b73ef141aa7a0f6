import { Outlet } from '@tanstack/react-router';
import { moduleById, type ModuleId } from '../modules/modules';
import { ComingSoonCard } from './ComingSoonCard';
import { ModuleGate } from './ModuleGate';

/** The screens of a module, behind its access check. */
export function moduleScreens(moduleId: ModuleId) {
  return function ModuleScreens() {
    return (
      <ModuleGate moduleId={moduleId}>
        <Outlet />
      </ModuleGate>
    );
  };
}

/** A screen of a module that this version does not have yet. */
export function comingSoon(moduleId: ModuleId) {
  const module = moduleById(moduleId);
  if (!module) throw new Error(`Unknown module ${moduleId}`);
  return function ComingSoonScreen() {
    return <ComingSoonCard icon={module.id} title={module.labelKey} />;
  };
}

/** A module of a single screen that this version does not have yet, behind its access check. */
export function comingSoonModule(moduleId: ModuleId) {
  const Screen = comingSoon(moduleId);
  return function ComingSoonModule() {
    return (
      <ModuleGate moduleId={moduleId}>
        <Screen />
      </ModuleGate>
    );
  };
}
