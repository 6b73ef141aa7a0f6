import type { CodegenConfig } from '@graphql-codegen/cli';

// Operation documents live beside the features that send them; they are typed and checked against the shared
// schema, so a field the service does not know fails the build.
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
  },
};

export default config;
