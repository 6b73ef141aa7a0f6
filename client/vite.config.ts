import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';

const cspScript = fileURLToPath(new URL('../scripts/csp.mjs', import.meta.url));

/** The development content security policy, once the policy script exists; none before. */
function developmentHeaders(): Record<string, string> {
  if (!existsSync(cspScript)) return {};
  const policy = execFileSync(process.execPath, [cspScript, 'development'], { encoding: 'utf8' }).trim();
  return policy === '' ? {} : { 'Content-Security-Policy': policy };
}

const VENDOR_CHUNKS: [string, string[]][] = [
  ['react', ['react', 'react-dom', 'scheduler']],
  ['graphql', ['graphql', 'graphql-ws']],
  ['apollo', ['@apollo/client', '@wry/[^\\\\/]+', 'optimism', 'rxjs', 'tslib', 'ts-invariant', '@graphql-typed-document-node/core']],
  ['router', ['@tanstack/[^\\\\/]+', 'tiny-invariant', 'tiny-warning', 'cookie-es', 'seroval', 'seroval-plugins']],
  ['intl', ['intl-messageformat', '@formatjs/[^\\\\/]+']],
  ['motion', ['motion', 'framer-motion', 'motion-dom', 'motion-utils']],
  ['sonner', ['sonner']],
];

export default defineConfig(({ command, mode }) => ({
  plugins: [react()],
  server: {
    host: '127.0.0.1',
    port: 5173,
    strictPort: true,
    headers: command === 'serve' && mode !== 'test' ? developmentHeaders() : {},
    // The web flavour talks to its own origin: in development that is this server, which passes GraphQL (HTTP
    // and web socket) on to the local clinic service.
    proxy: { '/graphql': { target: 'http://127.0.0.1:4000', ws: true } },
  },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    rolldownOptions: {
      // Only the app's page. gallery.html (every shared field, for developers) is served by the dev server at
      // /gallery.html and never built, so the embedded files do not carry it.
      input: fileURLToPath(new URL('index.html', import.meta.url)),
      output: {
        // Libraries in chunks of their own, so an app change leaves them cached and they load side by side.
        codeSplitting: {
          groups: [
            ...VENDOR_CHUNKS.map(([name, packages]) => ({
              name,
              test: new RegExp(`node_modules[\\\\/](${packages.join('|')})[\\\\/]`),
            })),
            // zod with the switch that keeps it from probing for eval: in one chunk, the switch runs before any
            // module that builds a schema at load time, wherever the bundler puts that module.
            { name: 'zod', test: /node_modules[\\/]zod[\\/]|foundation[\\/]app[\\/]zodWithoutEval/ },
          ],
        },
      },
    },
  },
  test: {
    environment: 'jsdom',
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**', 'dist/**'],
    restoreMocks: true,
    setupFiles: ['./foundation/testing/setup.ts'],
  },
}));
