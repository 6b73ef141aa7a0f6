import type { Resolvers } from '../generated/graphql.js';
import { patientDirectoryResolvers } from './directoryResolvers.js';
import { patientEditResolvers } from './editResolvers.js';
import { patientFieldResolvers } from './fields.js';
import { patientListResolvers } from './listResolvers.js';
import { maskedPatientFields } from './maskedFields.js';
import { patientRecordResolvers } from './recordResolvers.js';

// Every GraphQL resolver of the patients domain, checked against the schema. Phones are masked last, over the plain
// fields.
export const patientResolvers: Pick<Resolvers, 'Query' | 'Mutation' | 'Subscription' | 'Patient' | 'PatientMerge'> = {
  Query: {
    ...patientListResolvers.Query,
    ...patientEditResolvers.Query,
    ...patientDirectoryResolvers.Query,
    ...patientRecordResolvers.Query,
  },
  Mutation: {
    ...patientEditResolvers.Mutation,
    ...patientDirectoryResolvers.Mutation,
    ...patientRecordResolvers.Mutation,
  },
  Subscription: patientRecordResolvers.Subscription,
  Patient: { ...patientFieldResolvers.Patient, ...patientRecordResolvers.Patient, ...maskedPatientFields },
  PatientMerge: patientDirectoryResolvers.PatientMerge,
};
