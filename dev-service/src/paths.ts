import path from 'node:path';
import { fileURLToPath } from 'node:url';

// This file sits one level below the service folder both as source (src/) and built (dist/).
export const SERVICE_ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const REPO_ROOT = path.resolve(SERVICE_ROOT, '..');

export const DEFAULTS = {
  dbPath: path.join(SERVICE_ROOT, 'data', 'clinic.sqlite'),
  schemaDir: path.join(REPO_ROOT, 'schema'),
  clientDir: path.join(REPO_ROOT, 'client', 'dist'),
  cspScript: path.join(REPO_ROOT, 'scripts', 'csp.mjs'),
};
