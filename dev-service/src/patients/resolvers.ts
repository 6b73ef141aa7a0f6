import type { Resolvers } from '../generated/graphql.js';
import { patientDirectoryResolvers } from './directoryResolvers.js';
import { patientEditResolvers } from './editResolvers.js';
import { patientFieldResolvers } from './fields.js';
import { patientListResolvers } from './listResolvers.js';
import { maskedPatientFields } from './maskedFields.js';
import { patientRecordResolvers } from './recordResolvers.js';

// Every GraphQL resolver of the patients domain. Phones are masked last, over the plain fields.
// Queries, mutations and fields are checked against the schema here. The record's live events pass on what the hub
// publishes, which is not typed by topic, so the subscription stays outside the check.
const typedPatientResolvers: Pick<Resolvers, 'Query' | 'Mutation' | 'Patient' | 'PatientMerge'> = {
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
  Patient: { ...patientFieldResolvers.Patient, ...patientRecordResolvers.Patient, ...maskedPatientFields },
  PatientMerge: patientDirectoryResolvers.PatientMerge,
};

export const patientResolvers = { ...typedPatientResolvers, Subscription: patientRecordResolvers.Subscription };
