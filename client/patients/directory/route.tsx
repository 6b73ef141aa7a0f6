import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import { searchParser } from '../../foundation/routing/searchRules';
import { directorySearchSchema } from './directorySearch';

/** `/patients`: the patient directory; its whole state lives in the address. */
export function patientDirectoryRoute<TParent extends AnyRoute>(parent: TParent) {
  return createRoute({
    getParentRoute: () => parent,
    path: '/',
    validateSearch: searchParser(directorySearchSchema),
    component: lazyRouteComponent(() => import('./DirectoryScreen'), 'DirectoryScreen'),
  });
}
