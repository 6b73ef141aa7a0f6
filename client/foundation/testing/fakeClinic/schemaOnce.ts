/**
 * Builds the clinic schema once for the whole test run: the contract is read and validated before any test file
 * starts, and each file receives it already parsed, so no harness reads or checks the schema files again.
 */
import { buildSchema, parse, type DocumentNode } from 'graphql';
import type { TestProject } from 'vitest/node';
import { readClinicSdl } from './clinicSdl';

declare module 'vitest' {
  export interface ProvidedContext {
    clinicSchemaDocument: DocumentNode;
  }
}

export default function provideClinicSchema(project: TestProject): void {
  const sdl = readClinicSdl();
  // A schema that does not hold together fails here, once, rather than in every harness.
  buildSchema(sdl);
  project.provide('clinicSchemaDocument', parse(sdl, { noLocation: true }));
}
