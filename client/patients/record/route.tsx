import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import { clinicalModule } from '../../clinical/public';
import { withTexts } from '../../foundation/i18n/withTexts';
import { loadPatientTexts } from '../loadTexts';
import { validateRecordSearch } from './recordSearch';

/** `/patients/$patientId`: one patient's record. */
export function patientRecordRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: '/',
    validateSearch: validateRecordSearch,
    component: lazyRouteComponent(
      withTexts(() => import('./PatientRecordScreen'), loadPatientTexts, clinicalModule.texts),
      'PatientRecordScreen',
    ),
  });
}
