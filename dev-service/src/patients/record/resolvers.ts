// GraphQL resolvers of the patient record.
export const patientRecordResolvers = {};
