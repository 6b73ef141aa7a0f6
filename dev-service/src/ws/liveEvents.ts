import type { Server } from 'node:http';
import { GraphQLError, parse, subscribe, type ExecutionArgs, type GraphQLSchema } from 'graphql';
import { handleProtocols, makeServer, MessageType, stringifyMessage } from 'graphql-ws';
import WebSocket, { WebSocketServer } from 'ws';
import { bearerToken, requestContext, type Services } from '../context.js';
import { GRAPHQL_BODY_LIMIT } from '../http/graphqlHandler.js';
import { requestCostProblem } from '../schema/requestCost.js';

/** Close codes the client acts on. */
export const CLOSE_UNAUTHORIZED = 4401;
export const CLOSE_FORBIDDEN = 4403;

export const DEFAULT_PING_INTERVAL_MS = 15_000;
// setTimeout keeps at most this delay; a longer wait is split.
const MAX_TIMER_MS = 2_147_483_647;

export interface LiveSockets {
  /** Closes every socket with this code. */
  closeAll(code: number, reason: string): number;
  /** Drops every socket without a close frame, as a broken network would. */
  dropAll(): number;
  close(): Promise<void>;
}

function authorization(params: Readonly<Record<string, unknown>> | undefined): string | null {
  return typeof params?.authorization === 'string' ? params.authorization : null;
}

interface SocketExtra {
  socket: WebSocket;
}

/**
 * graphql-transport-ws on the GraphQL path. `connection_init` must carry a valid access token: none, unknown,
 * expired or revoked → 4401, a disabled user → 4403. While connected the token is checked again when it expires
 * and at every protocol ping, and the socket is closed the same way when it no longer holds.
 */
export function attachLiveEvents(
  server: Server,
  schema: GraphQLSchema,
  services: Services,
  pingIntervalMs = DEFAULT_PING_INTERVAL_MS,
): LiveSockets {
  const sockets = new WebSocketServer({
    noServer: true,
    maxPayload: GRAPHQL_BODY_LIMIT,
    handleProtocols: (protocols) => handleProtocols(protocols),
  });
  const cleanups = new WeakMap<WebSocket, () => void>();

  // The reason to close with, or null while the token still holds.
  const refusal = (token: string | null): { code: number; reason: string } | null => {
    try {
      services.auth.viewerFromAccessToken(token);
      return null;
    } catch (error) {
      const code = (error as { extensions?: { code?: unknown } }).extensions?.code;
      return code === 'USER_DISABLED' ? { code: CLOSE_FORBIDDEN, reason: 'Forbidden' } : { code: CLOSE_UNAUTHORIZED, reason: 'Unauthorized' };
    }
  };

  const watch = (socket: WebSocket, token: string) => {
    let expiryTimer: NodeJS.Timeout | undefined;
    const check = (): boolean => {
      const refused = refusal(token);
      if (refused) socket.close(refused.code, refused.reason);
      return !refused;
    };
    const scheduleExpiry = () => {
      const expiresAt = services.auth.accessTokenExpiry(token);
      if (expiresAt === null) return;
      const wait = Math.min(Math.max(expiresAt - services.clock.now(), 0), MAX_TIMER_MS);
      expiryTimer = setTimeout(() => {
        if (check()) scheduleExpiry();
      }, wait);
    };
    scheduleExpiry();
    const pings = setInterval(() => {
      if (!check() || services.live.isSilent() || socket.readyState !== WebSocket.OPEN) return;
      socket.send(stringifyMessage({ type: MessageType.Ping }));
    }, pingIntervalMs);
    cleanups.set(socket, () => {
      clearTimeout(expiryTimer);
      clearInterval(pings);
    });
  };

  // A subscription refused before it starts (FORBIDDEN, a bad argument) is answered with the protocol's `error`
  // message, which ends that subscription alone, rather than with a `next` carrying errors.
  const subscribeOrRefuse = async (args: ExecutionArgs) => {
    const result = await subscribe(args);
    if (Symbol.asyncIterator in result || !result.errors?.length) return result;
    const [first] = result.errors;
    return {
      [Symbol.asyncIterator]: () => ({ next: () => Promise.reject(first) }),
    } as AsyncIterableIterator<never>;
  };

  const graphqlWs = makeServer<Record<string, unknown> | undefined, SocketExtra>({
    schema,
    subscribe: subscribeOrRefuse,
    // A subscription that asks for too much is refused like an HTTP request; anything else (a syntax error
    // included) takes the protocol's own path.
    onSubscribe: (_ctx, _id, payload) => {
      let document;
      try {
        document = parse(payload.query);
      } catch {
        return;
      }
      const problem = requestCostProblem(document, payload.variables);
      if (problem) return [new GraphQLError(problem, { extensions: { code: 'VALIDATION' } })];
    },
    onConnect: (ctx) => {
      const refused = refusal(bearerToken(authorization(ctx.connectionParams)));
      if (refused) {
        ctx.extra.socket.close(refused.code, refused.reason);
        return false;
      }
      watch(ctx.extra.socket, bearerToken(authorization(ctx.connectionParams))!);
      return true;
    },
    context: (ctx) => requestContext(services, authorization(ctx.connectionParams)),
  });

  sockets.on('connection', (socket: WebSocket) => {
    const closed = graphqlWs.opened(
      {
        protocol: socket.protocol,
        // While the service is silenced nothing leaves the socket, as if the network had gone quiet.
        send: (data) =>
          new Promise<void>((resolve, reject) => {
            if (socket.readyState !== WebSocket.OPEN || services.live.isSilent()) return resolve();
            socket.send(data, (error) => (error ? reject(error) : resolve()));
          }),
        close: (code, reason) => socket.close(code, reason),
        onMessage: (handle) =>
          socket.on('message', (data) => {
            handle(String(data)).catch(() => socket.close(4500, 'Internal server error'));
          }),
      },
      { socket },
    );
    socket.on('error', () => socket.terminate());
    socket.once('close', (code, reason) => {
      cleanups.get(socket)?.();
      void closed(code, String(reason));
    });
  });

  server.on('upgrade', (req, socket, head) => {
    if ((req.url ?? '').split('?')[0] !== '/graphql') {
      socket.destroy();
      return;
    }
    sockets.handleUpgrade(req, socket, head, (ws) => sockets.emit('connection', ws, req));
  });

  const each = (act: (socket: WebSocket) => void) => {
    const open = [...sockets.clients];
    open.forEach(act);
    return open.length;
  };
  return {
    closeAll: (code, reason) => each((socket) => socket.close(code, reason)),
    dropAll: () => each((socket) => socket.terminate()),
    close: async () => {
      each((socket) => socket.terminate());
      await new Promise<void>((resolve) => sockets.close(() => resolve()));
    },
  };
}
