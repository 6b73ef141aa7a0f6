// GraphQL resolvers of merges, duplicates and bulk changes.
export const patientDirectoryResolvers = {};
