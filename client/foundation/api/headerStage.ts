import { ApolloLink } from '@apollo/client/link';
import { Observable, type Subscription } from 'rxjs';
import type { Session } from '../session/types';

interface SessionContext {
  headers?: Record<string, string>;
  sessionGeneration?: number;
}

/** The session generation the request was last sent under (undefined before the header stage ran). */
export function generationOf(operation: ApolloLink.Operation): number | undefined {
  return (operation.getContext() as SessionContext).sessionGeneration;
}

/**
 * Records the session generation on the request and sends the session's access token as the only authorization
 * (refreshed first by the session when it is missing or about to expire).
 */
export function createHeaderStage(session: Session): ApolloLink {
  return new ApolloLink(
    (operation, forward) =>
      new Observable<ApolloLink.Result>((observer) => {
        let closed = false;
        let inner: Subscription | undefined;
        const sessionGeneration = session.getGeneration();
        session.getAccessToken().then(
          (token) => {
            if (closed) return;
            operation.setContext((previous: SessionContext) => ({
              headers: withBearer(previous.headers ?? {}, token),
              sessionGeneration,
            }));
            inner = forward(operation).subscribe(observer);
          },
          (error: unknown) => {
            if (!closed) observer.error(error);
          },
        );
        return () => {
          closed = true;
          inner?.unsubscribe();
        };
      }),
  );
}

function withBearer(headers: Record<string, string>, token: string | null): Record<string, string> {
  const result: Record<string, string> = {};
  for (const [name, value] of Object.entries(headers)) {
    if (name.toLowerCase() !== 'authorization') result[name] = value;
  }
  if (token) result['authorization'] = `Bearer ${token}`;
  return result;
}
