import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { parseCommandLine } from './options.js';
import { DEFAULTS } from './paths.js';

describe('command line', () => {
  it('defaults to the loopback address, port 4000 and the data folder', () => {
    expect(parseCommandLine([])).toEqual({
      host: '127.0.0.1',
      port: 4000,
      dbPath: DEFAULTS.dbPath,
      testControls: false,
      help: false,
    });
  });

  it('takes a free port, another address, a database file and the test controls', () => {
    expect(parseCommandLine(['--port', '0', '--host', '::1', '--db', 'x.sqlite', '--test-controls'])).toEqual({
      host: '::1',
      port: 0,
      dbPath: path.resolve('x.sqlite'),
      testControls: true,
      help: false,
    });
  });

  it.each([[['--port', 'http']], [['--port', '70000']], [['--port', '-1']], [['--verbose']], [['extra']]])(
    'refuses %j',
    (argv) => {
      expect(() => parseCommandLine(argv)).toThrow();
    },
  );
});
