// Where the pieces under test live, relative to this package.
import { fileURLToPath } from 'node:url';

export const repoRoot = fileURLToPath(new URL('../../../', import.meta.url));
export const serviceEntry = fileURLToPath(new URL('../../../dev-service/dist/main.js', import.meta.url));
export const harnessDist = fileURLToPath(new URL('../harness/dist/', import.meta.url));
