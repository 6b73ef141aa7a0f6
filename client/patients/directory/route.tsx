import { createRoute, type AnyRoute } from '@tanstack/react-router';
import { comingSoon } from '../../foundation/shell/screens/ModuleScreens';

/** `/patients`: the patient directory. */
export function patientDirectoryRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({ getParentRoute: () => parent, path: '/', component: comingSoon('patients') });
}
