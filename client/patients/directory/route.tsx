import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import { withTexts } from '../../foundation/i18n/withTexts';
import { searchParser } from '../../foundation/routing/searchRules';
import { loadPatientTexts } from '../loadTexts';
import { directorySearchSchema } from './directorySearch';

/** `/patients`: the patient directory; its whole state lives in the address. */
export function patientDirectoryRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: '/',
    validateSearch: searchParser(directorySearchSchema),
    component: lazyRouteComponent(withTexts(() => import('./DirectoryScreen'), loadPatientTexts), 'DirectoryScreen'),
  });
}
