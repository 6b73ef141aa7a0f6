// Lint for the client: TypeScript's recommended rules, the rules of React hooks, and the boundaries that keep each
// module one folder (see lint/moduleBoundaries.js and docs/modules.md).
import reactHooks from 'eslint-plugin-react-hooks';
import tseslint from 'typescript-eslint';
import { moduleBoundaries } from './lint/moduleBoundaries.js';

export default tseslint.config(
  { ignores: ['node_modules/**', 'dist/**', 'src/gql/**', 'public/**'] },
  ...tseslint.configs.recommended,
  {
    // The rules of hooks. The plugin's React Compiler rules are left out: the client is not built with the compiler.
    plugins: { 'react-hooks': reactHooks, corvane: { rules: { 'module-boundaries': moduleBoundaries } } },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
      // A closure may read a variable assigned once below it (a fake that the server it builds refers to).
      'prefer-const': ['error', { ignoreReadBeforeAssign: true }],
      'corvane/module-boundaries': 'error',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_', caughtErrors: 'none' }],
    },
  },
);
