import { buildASTSchema, buildSchema, type GraphQLSchema } from 'graphql';
import { inject } from 'vitest';
import { readClinicSdl } from './clinicSdl';

let schema: GraphQLSchema | undefined;

/**
 * The clinic service's schema for a test file's fake services. The run's setup hands it over parsed and checked
 * (see schemaOnce.ts); a file run without that setup reads and checks the schema files itself.
 */
export function clinicSchema(): GraphQLSchema {
  if (schema) return schema;
  const document = inject('clinicSchemaDocument');
  schema = document ? buildASTSchema(document, { assumeValid: true, assumeValidSDL: true }) : buildSchema(readClinicSdl());
  return schema;
}
