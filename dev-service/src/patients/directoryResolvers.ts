import type { Resolvers } from '../generated/graphql.js';
import {
  bulkConfirmPatients,
  bulkDeletePatients,
  bulkSetPatientDisabled,
  bulkSetPatientDueDate,
  bulkSetPatientPractitioner,
  bulkUpdatePatientTags,
  confirmPatient,
  rejectPatient,
  setPatientDueDate,
  setPatientTags,
} from './bulkChanges.js';
import { duplicatePatientGroups } from './duplicates/groups.js';
import { patientGroups } from './groups.js';
import { cancelPatientMerge, completePatientMerge, patientMergeFields, patientMerges, requestPatientMerge } from './merges.js';

// GraphQL resolvers of merges, duplicates and bulk changes.
export const patientDirectoryResolvers: Pick<Resolvers, 'Query' | 'Mutation' | 'PatientMerge'> = {
  Query: { patientGroups, duplicatePatientGroups, patientMerges },
  Mutation: {
    requestPatientMerge,
    completePatientMerge,
    cancelPatientMerge,
    bulkUpdatePatientTags,
    bulkSetPatientPractitioner,
    bulkSetPatientDisabled,
    bulkDeletePatients,
    bulkConfirmPatients,
    bulkSetPatientDueDate,
    confirmPatient,
    rejectPatient,
    setPatientTags,
    setPatientDueDate,
  },
  ...patientMergeFields,
};
