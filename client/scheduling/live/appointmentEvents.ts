import { invalidate } from '../../foundation/cache/invalidate';
import type { BranchEventHandler } from '../../foundation/live/branchEvents';
import { hasAnyOf } from '../../foundation/shell/access/accessLevel';
import { AppointmentEventsDocument, type AppointmentEventsSubscription } from '../../src/gql/graphql';
import { appointmentKeys } from '../shared/appointmentKeys';

/**
 * Another desk's change to the branch's appointments: a deleted appointment leaves the cache, and the open screens
 * read their appointments again in one refresh per burst (and after a reconnect, when events may have been missed).
 */
export const appointmentEvents: BranchEventHandler<AppointmentEventsSubscription> = {
  name: 'appointment',
  document: AppointmentEventsDocument,
  enabled: (granted) => hasAnyOf(granted, 'VIEW_APPOINTMENTS'),
  onEvent({ appointmentEvents: event }, { client, refreshSoon }) {
    if (event.appointment === null || event.appointment === undefined) void invalidate(client.cache, appointmentKeys.one(event.appointmentId));
    refreshSoon();
  },
  onReconnected: ({ refreshSoon }) => refreshSoon(),
};
