import { fileURLToPath } from 'node:url';
import type { CodegenConfig } from '@graphql-codegen/cli';

// Operation documents live beside the features that send them; they are typed and checked against the shared
// schema, so a field the service does not know fails the build. The schema's enums (permission names, error codes,
// notification categories, error reasons) also come out as runtime lists, the only copy the client keeps.
const config: CodegenConfig = {
  schema: '../schema/*.graphql',
  documents: ['**/*.graphql', '!node_modules/**', '!dist/**', '!src/gql/**'],
  ignoreNoDocuments: true,
  generates: {
    './src/gql/': {
      preset: 'client',
      presetConfig: { fragmentMasking: false },
      config: { useTypeImports: true, enumsAsTypes: true, skipTypename: false },
    },
    './src/gql/contract.ts': {
      plugins: [fileURLToPath(new URL('../schema/codegen/enumLists.cjs', import.meta.url))],
    },
  },
};

export default config;
