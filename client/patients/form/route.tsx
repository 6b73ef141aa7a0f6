import { createRoute, type AnyRoute } from '@tanstack/react-router';
import { comingSoon } from '../../foundation/shell/screens/ModuleScreens';

/** `/patients/new`: registering a patient. */
export function newPatientRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({ getParentRoute: () => parent, path: 'new', component: comingSoon('patients') });
}

/** `/patients/$patientId/edit`: changing a patient's details. */
export function editPatientRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({ getParentRoute: () => parent, path: 'edit', component: comingSoon('patients') });
}
