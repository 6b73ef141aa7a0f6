import http from 'node:http';
import type { AddressInfo } from 'node:net';
import { AuthService } from './auth/authService.js';
import { Clock } from './clock.js';
import type { Services } from './context.js';
import { openDatabase } from './db/database.js';
import { applyCors } from './http/cors.js';
import { handleGraphql, type GraphqlRequestInfo } from './http/graphqlHandler.js';
import { isLoopback } from './http/loopback.js';
import { sendText } from './http/send.js';
import { createStaticHandler } from './http/staticFiles.js';
import { LiveHub } from './live/hub.js';
import { Notifier } from './notifications/notifier.js';
import { Outbox } from './outbox/outbox.js';
import { buildSchema, type SchemaExtension } from './schema/buildSchema.js';
import { seedIfEmpty } from './seed/seed.js';
import { readSettings } from './settings.js';
import { FailureQueue } from './testControls/failNext.js';
import { createTestControls } from './testControls/routes.js';
import { attachLiveEvents, type LiveSockets } from './ws/liveEvents.js';

export interface ServerOptions {
  host: string;
  port: number;
  dbPath: string;
  schemaDir: string;
  clientDir: string;
  /** The content security policy sent with pages, or null for none. */
  csp: string | null;
  testControls: boolean;
  env?: NodeJS.ProcessEnv;
  /** Receives one line per request. */
  log?: (line: string) => void;
  /** Receives unexpected failures (never request data). */
  warn?: (line: string) => void;
  /** How often live sockets get a protocol ping (default 15 s). */
  livePingIntervalMs?: number;
  /** Extra types and resolvers, for tests. */
  extensions?: SchemaExtension[];
}

export interface RunningServer {
  url: string;
  port: number;
  services: Services;
  close(): Promise<void>;
}

// Operation names are client input: only a well-formed name reaches the log.
const GRAPHQL_NAME = /^[_A-Za-z][_0-9A-Za-z]{0,99}$/;

function originOf(address: AddressInfo): string {
  const host = address.family === 'IPv6' ? `[${address.address}]` : address.address;
  return `http://${host}:${address.port}`;
}

export async function startServer(options: ServerOptions): Promise<RunningServer> {
  const log = options.log ?? ((line: string) => console.log(line));
  const warn = options.warn ?? ((line: string) => console.error(line));
  const settings = readSettings(options.env);
  const db = openDatabase(options.dbPath);
  await seedIfEmpty(db, settings);

  const clock = new Clock();
  const outbox = new Outbox(db, clock);
  let origin = '';
  const auth = new AuthService(db, clock, settings, outbox, () => origin);
  const live = new LiveHub();
  const services: Services = { db, clock, settings, outbox, auth, live, notifier: new Notifier(db, clock, live) };
  const schema = buildSchema(options.schemaDir, services, options.extensions);
  const failures = options.testControls ? new FailureQueue() : null;
  let sockets: LiveSockets | undefined;
  const testControls = failures ? createTestControls(services, failures, () => sockets!) : null;
  const serveStatic = createStaticHandler(options.clientDir, options.csp);
  const reportInternal = (error: unknown) =>
    warn(`internal error: ${error instanceof Error ? `${error.name}: ${error.message}` : String(error)}`);

  const server = http.createServer((req, res) => {
    const started = performance.now();
    // The raw path: never the query string, which may carry a token from an e-mailed link.
    const pathname = (req.url ?? '/').split('?')[0];
    const info: GraphqlRequestInfo = {};
    res.on('finish', () => {
      const name = info.operationName;
      const label = pathname === '/graphql' ? ` ${name === undefined ? '-' : GRAPHQL_NAME.test(name) ? name : '?'}` : '';
      const shownPath = pathname.slice(0, 200).replace(/[^\x21-\x7e]/g, '?');
      log(`${req.method} ${shownPath}${label} ${res.statusCode} ${Math.round(performance.now() - started)}ms`);
    });
    const route = async () => {
      if (pathname === '/graphql') {
        applyCors(req, res);
        if (req.method === 'OPTIONS') {
          res.writeHead(204);
          res.end();
          return;
        }
        return handleGraphql(req, res, { schema, services, failures, reportInternal }, info);
      }
      if (pathname === '/__test' || pathname.startsWith('/__test/')) {
        if (!testControls || !isLoopback(req.socket.remoteAddress)) return sendText(res, 404, 'Not found.');
        return testControls(req, res, pathname.slice('/__test/'.length));
      }
      serveStatic(req, res, pathname);
    };
    route().catch((error) => {
      reportInternal(error);
      if (!res.headersSent) sendText(res, 500, 'Internal error.');
      else res.destroy();
    });
  });
  sockets = attachLiveEvents(server, schema, services, options.livePingIntervalMs);
  const liveSockets = sockets;

  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(options.port, options.host, () => {
      server.off('error', reject);
      resolve();
    });
  });
  const address = server.address() as AddressInfo;
  origin = originOf(address);

  return {
    url: origin,
    port: address.port,
    services,
    close: async () => {
      await liveSockets.close();
      server.closeAllConnections();
      await new Promise<void>((resolve) => server.close(() => resolve()));
      db.close();
    },
  };
}
