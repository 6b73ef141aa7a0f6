import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const schemaFolder = join(import.meta.dirname, '../../../../schema');

/** The clinic service's contract as one document: every `.graphql` file of the schema folder, in name order. */
export function readClinicSdl(): string {
  return readdirSync(schemaFolder)
    .filter((name) => name.endsWith('.graphql'))
    .sort()
    .map((name) => readFileSync(join(schemaFolder, name), 'utf8'))
    .join('\n');
}
