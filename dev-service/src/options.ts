import path from 'node:path';
import { parseArgs } from 'node:util';
import { DEFAULTS } from './paths.js';

export interface CommandLine {
  host: string;
  port: number;
  dbPath: string;
  testControls: boolean;
  help: boolean;
}

export const USAGE = `Usage: node dist/main.js [options]
  --host <address>   address to listen on (default 127.0.0.1)
  --port <number>    port to listen on; 0 picks a free one (default 4000)
  --db <file>        SQLite database, created and seeded on first start (default dev-service/data/clinic.sqlite)
  --test-controls    answer the test controls under /__test/ (loopback peers only)
  --help             show this text`;

/** The command line, checked; throws with a readable message on a bad option. */
export function parseCommandLine(argv: string[]): CommandLine {
  const { values } = parseArgs({
    args: argv,
    options: {
      host: { type: 'string', default: '127.0.0.1' },
      port: { type: 'string', default: '4000' },
      db: { type: 'string', default: DEFAULTS.dbPath },
      'test-controls': { type: 'boolean', default: false },
      help: { type: 'boolean', default: false },
    },
    strict: true,
    allowPositionals: false,
  });
  const port = Number(values.port);
  if (!/^\d+$/.test(values.port) || port > 65535) throw new Error(`--port must be a number from 0 to 65535, not "${values.port}"`);
  if (!values.host) throw new Error('--host needs an address');
  return {
    host: values.host,
    port,
    dbPath: path.resolve(values.db),
    testControls: values['test-controls'],
    help: values.help,
  };
}
