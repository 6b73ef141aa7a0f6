import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import { z } from 'zod';
import { withTexts } from '../../foundation/i18n/withTexts';
import { searchParser } from '../../foundation/routing/searchRules';
import { loadPatientTexts } from '../loadTexts';

/** The form keeps nothing in the address; stray parameters are dropped. */
const noSearch = searchParser(z.object({}));

/**
 * While the form's code loads on first use, the loading view shows inside the shell at once, so that a form opened
 * straight from the address does not leave the whole page blank meanwhile.
 */
const loading = { pendingMs: 0, pendingMinMs: 0 } as const;

/** `/patients/new`: registering a patient. */
export function newPatientRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: 'new',
    validateSearch: noSearch,
    ...loading,
    component: lazyRouteComponent(withTexts(() => import('./PatientFormScreens'), loadPatientTexts), 'NewPatientScreen'),
  });
}

/** `/patients/$patientId/edit`: changing a patient's details. */
export function editPatientRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: 'edit',
    validateSearch: noSearch,
    ...loading,
    component: lazyRouteComponent(withTexts(() => import('./PatientFormScreens'), loadPatientTexts), 'EditPatientScreen'),
  });
}
