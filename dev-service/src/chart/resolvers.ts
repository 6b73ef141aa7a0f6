import type { Resolvers } from '../generated/graphql.js';
import { canalResolvers } from './canalResolvers.js';
import { catalogueResolvers } from './catalogueResolvers.js';
import { findingResolvers } from './findingResolvers.js';
import { noteResolvers } from './noteResolvers.js';
import { patientChartResolvers } from './patientChartResolvers.js';
import { visitOf } from './visit.js';

// GraphQL resolvers of the dental chart.
export const chartResolvers: Pick<Resolvers, 'Query' | 'Mutation' | 'ToothFinding' | 'ToothNote' | 'CanalRecord'> = {
  Query: {
    ...patientChartResolvers.Query,
    ...catalogueResolvers.Query,
    ...noteResolvers.Query,
    ...canalResolvers.Query,
  },
  Mutation: {
    ...patientChartResolvers.Mutation,
    ...catalogueResolvers.Mutation,
    ...findingResolvers.Mutation,
    ...noteResolvers.Mutation,
    ...canalResolvers.Mutation,
  },
  ToothFinding: { appointment: visitOf },
  ToothNote: { appointment: visitOf },
  CanalRecord: { appointment: visitOf },
};
