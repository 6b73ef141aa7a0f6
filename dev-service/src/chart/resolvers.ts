// GraphQL resolvers of the dental chart.
export const chartResolvers = {};
