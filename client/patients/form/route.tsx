import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import { z } from 'zod';
import { searchParser } from '../../foundation/routing/searchRules';

/** The form keeps nothing in the address; stray parameters are dropped. */
const noSearch = searchParser(z.object({}));

/** `/patients/new`: registering a patient. */
export function newPatientRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: 'new',
    validateSearch: noSearch,
    component: lazyRouteComponent(() => import('./PatientFormScreens'), 'NewPatientScreen'),
  });
}

/** `/patients/$patientId/edit`: changing a patient's details. */
export function editPatientRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: 'edit',
    validateSearch: noSearch,
    component: lazyRouteComponent(() => import('./PatientFormScreens'), 'EditPatientScreen'),
  });
}
