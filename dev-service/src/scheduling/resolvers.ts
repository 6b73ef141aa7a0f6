import type { Resolvers } from '../generated/graphql.js';
import { branchCalendar } from './calendarResolvers.js';

// Every GraphQL resolver of the scheduling domain.
export const schedulingResolvers: Pick<Resolvers, 'Query'> = {
  Query: { branchCalendar },
};
