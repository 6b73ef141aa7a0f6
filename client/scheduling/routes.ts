import { createRoute, lazyRouteComponent, type AnyRoute } from '@tanstack/react-router';
import { withTexts } from '../foundation/i18n/withTexts';
import { searchParser } from '../foundation/routing/searchRules';
import { calendarSearchSchema } from './calendar/calendarSearch';
import { loadSchedulingTexts } from './loadTexts';

/**
 * `/calendar`: one branch's day, week, month or agenda, its whole state in the address. One screen, so one route;
 * the screen stands behind the module's access check.
 */
export function schedulingRoutes<TParent extends AnyRoute>(application: TParent) {
  return createRoute({
    getParentRoute: () => application,
    path: '/calendar',
    validateSearch: searchParser(calendarSearchSchema),
    component: lazyRouteComponent(withTexts(() => import('./calendar/CalendarArea'), loadSchedulingTexts), 'CalendarArea'),
  });
}
