import { fileURLToPath } from 'node:url';
import type { CodegenConfig } from '@graphql-codegen/cli';

// What the service takes from the shared schema: the types of every resolver (arguments, parents, results) and the
// schema's enums as runtime lists. Both are written to src/generated/ on every build and test run, never by hand.
const config: CodegenConfig = {
  schema: '../schema/*.graphql',
  silent: true,
  generates: {
    './src/generated/graphql.ts': {
      plugins: ['typescript', 'typescript-resolvers'],
      config: {
        useTypeImports: true,
        enumsAsTypes: true,
        contextType: '../context.js#RequestContext',
        scalars: { ID: 'string', JSON: 'unknown' },
        // Where a resolver hands on what the service holds rather than the schema's shape, the parent is that type.
        mappers: {
          SignInSuccess: '../auth/authService.js#SignInSuccessResult',
          SignInRequires2FA: '../auth/authService.js#SignInChallenge',
          UserAction: '../changeLog/resolvers.js#UserActionAnswer',
          Invoice: '../invoices/store.js#InvoiceRow',
          Appointment: '../scheduling/record.js#AppointmentRecord',
          Patient: '../patients/row.js#PatientRecordRow',
          PatientMerge: '../patients/merges.js#MergeRow',
        },
      },
    },
    './src/generated/contract.ts': {
      plugins: [fileURLToPath(new URL('../schema/codegen/enumLists.cjs', import.meta.url))],
    },
  },
};

export default config;
