import { Temporal } from 'temporal-polyfill';
import { todayInZone } from '../foundation/locale/dates/calendarDays';
import { instantParam, textParam } from '../foundation/notifications/notification';
import { at } from '../foundation/notifications/targetRules';
import { stringifySearchParams } from '../foundation/routing/searchEncoding';
import { hasAnyOf } from '../foundation/shell/access/accessLevel';
import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';
import { appointmentEvents } from './live/appointmentEvents';

/**
 * What scheduling adds around every screen: today's day view, other desks' appointment changes, appointment
 * notifications, the record's tab and timeline.
 */
const schedulingWorkspace: WorkspaceContribution = {
  paletteCommands: [
    {
      id: 'action:today-calendar',
      labelKey: 'search.todayCalendar',
      order: 20,
      offered: ({ granted }) => hasAnyOf(granted, ['VIEW_APPOINTMENTS']),
      leadsTo: ({ timeZone }) => `/calendar${stringifySearchParams({ view: 'day', date: todayInZone(timeZone) })}`,
    },
  ],
  liveHandlers: [appointmentEvents as never],
  notificationTargets: {
    Appointment: {
      anyOf: 'VIEW_APPOINTMENTS',
      resolve: (params, _subject, { timeZone }) => {
        const startsAt = instantParam(params, 'startsAt');
        if (startsAt === null) return null;
        const date = Temporal.Instant.from(startsAt).toZonedDateTimeISO(timeZone).toPlainDate().toString();
        return at('/calendar', { date, view: 'day' }, textParam(params, 'branchId'));
      },
    },
  },
  recordTabs: [
    { id: 'appointments', order: 40, anyOf: ['VIEW_APPOINTMENTS', 'VIEW_CREATED_APPOINTMENTS', 'VIEW_ADMIN_APPOINTMENTS'], pinned: true },
  ],
  timelineKinds: [{ kind: 'APPOINTMENT', order: 10, anyOf: ['VIEW_TIMELINE_APPOINTMENT'] }],
};

export default schedulingWorkspace;
