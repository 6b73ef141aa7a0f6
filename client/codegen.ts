import { fileURLToPath } from 'node:url';
import type { CodegenConfig } from '@graphql-codegen/cli';

// Operation documents live beside the features that send them; they are typed and checked against the shared
// schema, so a field the service does not know fails the build. The schema's enums (permission names, error codes,
// notification categories, error reasons) also come out as runtime lists, the only copy the client keeps.
//
// The sign-in operations are sent before the GraphQL client exists, by a plain request, so they come out as plain
// strings of their own: the sign-in screens then load neither the GraphQL client nor the GraphQL parser and printer.
const SIGN_IN_OPERATIONS = 'foundation/session/operations.graphql';

const config: CodegenConfig = {
  schema: '../schema/*.graphql',
  ignoreNoDocuments: true,
  generates: {
    './src/gql/': {
      documents: ['**/*.graphql', '!node_modules/**', '!dist/**', '!src/gql/**', `!${SIGN_IN_OPERATIONS}`],
      preset: 'client',
      presetConfig: { fragmentMasking: false },
      config: { useTypeImports: true, enumsAsTypes: true, skipTypename: false },
    },
    './src/gql/session/': {
      documents: [SIGN_IN_OPERATIONS],
      preset: 'client',
      presetConfig: { fragmentMasking: false },
      config: { useTypeImports: true, enumsAsTypes: true, skipTypename: false, documentMode: 'string' },
    },
    './src/gql/contract.ts': {
      plugins: [fileURLToPath(new URL('../schema/codegen/enumLists.cjs', import.meta.url))],
    },
  },
};

export default config;
