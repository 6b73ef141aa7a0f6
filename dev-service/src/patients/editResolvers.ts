import type { RequestContext } from '../context.js';
import type { Resolvers } from '../generated/graphql.js';
import { findDuplicates } from './duplicates/probe.js';
import { PatientWriter } from './writer.js';

// GraphQL resolvers of registering and editing patients. The writer checks the input field by field itself, so it
// takes the input as GraphQL hands it over.

const writer = (context: RequestContext) => new PatientWriter(context.services, context.caller());

export const patientEditResolvers: Pick<Resolvers, 'Query' | 'Mutation'> = {
  Query: {
    patientDuplicates: (_, args, context) =>
      findDuplicates(context.services.db, context.caller(), args.input, args.excludeId ?? null),
  },
  Mutation: {
    createPatient: (_, args, context) => writer(context).create(args.input),
    updatePatient: (_, args, context) => writer(context).updateDetails(args.id, args.input),
  },
};
