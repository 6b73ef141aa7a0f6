// GraphQL resolvers of creating and editing patients.
export const patientFormResolvers = {};
