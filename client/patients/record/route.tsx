import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import { validateRecordSearch } from './recordSearch';

/** `/patients/$patientId`: one patient's record. */
export function patientRecordRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: '/',
    validateSearch: validateRecordSearch,
    component: lazyRouteComponent(() => import('./PatientRecordScreen'), 'PatientRecordScreen'),
  });
}
