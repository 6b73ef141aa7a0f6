// Serves the built harness on the service's own origin, so its GraphQL requests are same-origin and real.
import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { harnessDist } from './paths.mjs';

const HARNESS_PATH = '/__harness/';
const CONTENT_TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json' };

export async function openHarness(context, serviceUrl) {
  if (!existsSync(join(harnessDist, 'index.html'))) {
    throw new Error(`the harness is not built (${harnessDist}): run "npm run build:harness" in tests/e2e`);
  }
  const page = await context.newPage();
  await page.route(`${serviceUrl}${HARNESS_PATH}**`, async (route) => {
    const relative = normalize(new URL(route.request().url()).pathname.slice(HARNESS_PATH.length) || 'index.html');
    if (relative.startsWith('..')) return route.fulfill({ status: 404 });
    try {
      const body = await readFile(join(harnessDist, relative));
      await route.fulfill({ status: 200, contentType: CONTENT_TYPES[extname(relative)] ?? 'application/octet-stream', body });
    } catch {
      await route.fulfill({ status: 404 });
    }
  });
  await page.goto(`${serviceUrl}${HARNESS_PATH}index.html`);
  await page.waitForFunction(() => window.corvaneHarness !== undefined);
  return page;
}

/** Runs a query through the client's real GraphQL client: {data} or {error: {code, message}}. */
export function runQuery(page, source, variables = {}) {
  return page.evaluate(([text, vars]) => window.corvaneHarness.query(text, vars), [source, variables]);
}
