import type { Server } from 'node:http';
import type { GraphQLSchema } from 'graphql';
import { useServer } from 'graphql-ws/use/ws';
import { WebSocketServer } from 'ws';
import { bearerToken, requestContext, type Services } from '../context.js';

function authorization(params: Readonly<Record<string, unknown>> | undefined): string | null {
  return typeof params?.authorization === 'string' ? params.authorization : null;
}

/** graphql-transport-ws on the GraphQL path; a connection is accepted only with a valid access token. */
export function attachLiveEvents(server: Server, schema: GraphQLSchema, services: Services): WebSocketServer {
  const sockets = new WebSocketServer({ noServer: true });
  useServer(
    {
      schema,
      onConnect: (ctx) => {
        try {
          services.auth.viewerFromAccessToken(bearerToken(authorization(ctx.connectionParams)));
          return true;
        } catch {
          return false;
        }
      },
      context: (ctx) => requestContext(services, authorization(ctx.connectionParams)),
    },
    sockets,
  );
  server.on('upgrade', (req, socket, head) => {
    if ((req.url ?? '').split('?')[0] !== '/graphql') {
      socket.destroy();
      return;
    }
    sockets.handleUpgrade(req, socket, head, (ws) => sockets.emit('connection', ws, req));
  });
  return sockets;
}
