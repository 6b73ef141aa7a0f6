import type { RequestContext } from '../context.js';
import { findDuplicates } from './duplicates/probe.js';
import type { RawPatientInput } from './input.js';
import { PatientWriter } from './writer.js';

// GraphQL resolvers of registering and editing patients.

const writer = (context: RequestContext) => new PatientWriter(context.services, context.caller());

function patientDuplicates(_: unknown, args: { input: RawPatientInput; excludeId?: string | null }, context: RequestContext) {
  return findDuplicates(context.services.db, context.caller(), args.input, args.excludeId ?? null);
}

export const patientEditResolvers = {
  Query: { patientDuplicates },
  Mutation: {
    createPatient: (_: unknown, args: { input: RawPatientInput }, context: RequestContext) =>
      writer(context).create(args.input),
    updatePatient: (_: unknown, args: { id: string; input: RawPatientInput }, context: RequestContext) =>
      writer(context).updateDetails(args.id, args.input),
  },
};
