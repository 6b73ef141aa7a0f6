import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parse, Kind } from 'graphql';

const SCHEMA_DIR = resolve(dirname(fileURLToPath(import.meta.url)), '../../../schema');

/**
 * The values of an enum as the schema files on disk spell them (its definition and any extensions), read without the
 * generated code, so a test can hold the client's tables against the contract itself.
 */
export function schemaEnumValues(name: string): string[] {
  const values: string[] = [];
  for (const file of readdirSync(SCHEMA_DIR).filter((entry) => entry.endsWith('.graphql'))) {
    for (const definition of parse(readFileSync(join(SCHEMA_DIR, file), 'utf8')).definitions) {
      const isEnum = definition.kind === Kind.ENUM_TYPE_DEFINITION || definition.kind === Kind.ENUM_TYPE_EXTENSION;
      if (!isEnum || definition.name.value !== name) continue;
      values.push(...(definition.values ?? []).map((value) => value.name.value));
    }
  }
  if (values.length === 0) throw new Error(`The schema has no enum ${name}`);
  return values;
}
