import { createRoute, type AnyRoute } from '@tanstack/react-router';
import { comingSoon } from '../../foundation/shell/screens/ModuleScreens';

/** `/patients/$patientId`: one patient's record. */
export function patientRecordRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({ getParentRoute: () => parent, path: '/', component: comingSoon('patients') });
}
