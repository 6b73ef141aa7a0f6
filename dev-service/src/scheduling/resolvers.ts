import type { Resolvers } from '../generated/graphql.js';
import { branchCalendar } from './calendarResolvers.js';
import { appointmentFields } from './fields.js';
import { appointmentQueryResolvers } from './queryResolvers.js';
import { appointmentWriteResolvers } from './writeResolvers.js';

// Every GraphQL resolver of the scheduling domain. Its live events go out through the branch subscriptions of
// live/subscriptions.ts, published by the writer after each commit.
export const schedulingResolvers: Pick<Resolvers, 'Query' | 'Mutation' | 'Appointment'> = {
  Query: { branchCalendar, ...appointmentQueryResolvers },
  Mutation: appointmentWriteResolvers,
  Appointment: appointmentFields,
};
