import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig, type ViteUserConfig } from 'vitest/config';

const clientRoot = fileURLToPath(new URL('.', import.meta.url));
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
  // The phone metadata (the larger half of what the signed-in screens fetch) loads with the screens that read phones,
  // not with whatever shared chunk the bundler would otherwise put it in.
  ['phone', ['libphonenumber-js']],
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
  test: mode === 'test' ? clientTests() : undefined,
}));

/**
 * Where each client test runs. Plain logic runs in Node; only tests that need a document pay for jsdom:
 *  - `*.test.tsx` (components, and hooks rendered into a page) run in jsdom;
 *  - `*.test.ts` run in Node, unless the file's first line is `// @vitest-environment jsdom` (logic that reads the
 *    page: the document's attributes, local storage, keyboard events, a hook rendered without JSX).
 * Each file says what it needs itself, so the split never rests on a list kept by hand.
 */
function clientTests(): ViteUserConfig['test'] {
  const exclude = ['node_modules/**', 'dist/**'];
  const logicInDocument = logicTestsNeedingDocument(clientRoot);
  return {
    exclude,
    restoreMocks: true,
    unstubGlobals: true,
    projects: [
      {
        extends: true,
        test: {
          name: 'logic',
          environment: 'node',
          // Logic files share one worker and its loaded modules instead of paying for a fresh process each; they
          // hold no page and every fake they install is undone after each test.
          pool: 'threads',
          isolate: false,
          include: ['**/*.test.ts'],
          exclude: [...exclude, ...logicInDocument],
          setupFiles: ['./foundation/testing/setup.ts'],
        },
      },
      {
        extends: true,
        test: {
          name: 'document',
          environment: 'jsdom',
          // Files share a worker thread, its document and its loaded libraries; the first setup file gives each file
          // fresh client modules and a clean page.
          pool: 'threads',
          isolate: false,
          // A whole page rendered on a machine shared with other work can take longer than the default limit.
          testTimeout: 30_000,
          include: ['**/*.test.tsx', ...logicInDocument],
          setupFiles: ['./foundation/testing/freshPage.ts', './foundation/testing/setup.ts', './foundation/testing/setupDocument.ts'],
          // The clinic schema is read and checked once per run and handed to every fake clinic service.
          globalSetup: ['./foundation/testing/fakeClinic/schemaOnce.ts'],
        },
      },
    ],
  };
}

const DOCUMENT_PRAGMA = '// @vitest-environment jsdom';

/** The `.test.ts` files under `folder` whose first line asks for a document, relative to the client folder. */
function logicTestsNeedingDocument(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) {
      return entry.name.startsWith('.') || ['node_modules', 'dist', 'src'].includes(entry.name) ? [] : logicTestsNeedingDocument(path);
    }
    if (!entry.name.endsWith('.test.ts')) return [];
    return readFileSync(path, 'utf8').split('\n', 1)[0]?.trim() === DOCUMENT_PRAGMA ? [relative(clientRoot, path)] : [];
  });
}
