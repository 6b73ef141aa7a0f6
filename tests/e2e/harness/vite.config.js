// Builds the harness page: the client's real services, reached through the `@client` alias, and nothing else.
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';

const client = fileURLToPath(new URL('../../../client', import.meta.url));

export default defineConfig({
  root: fileURLToPath(new URL('.', import.meta.url)),
  base: '/__harness/',
  resolve: {
    alias: [
      { find: '@client', replacement: client },
      // One copy of the GraphQL library: the client's own.
      { find: /^graphql(\/.*)?$/, replacement: `${client}/node_modules/graphql$1` },
    ],
  },
  build: { outDir: 'dist', emptyOutDir: true, target: 'es2022', sourcemap: false },
});
