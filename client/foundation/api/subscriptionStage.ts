import { ApolloLink } from '@apollo/client/link';
import { print, type GraphQLFormattedError } from 'graphql';
import { Observable } from 'rxjs';
import type { Realtime } from '../live/realtime';

/**
 * Subscriptions travel over the live-events connection instead of HTTP. A GraphQL error list from the server reaches
 * the screen as a result with errors (Apollo turns it into the subscription's error), like a query's would.
 */
export function createSubscriptionStage(realtime: Realtime): ApolloLink {
  return new ApolloLink(
    (operation) =>
      new Observable<ApolloLink.Result>((observer) =>
        realtime.subscribe(
          { query: print(operation.query), variables: operation.variables, operationName: operation.operationName },
          {
            next: (value) => observer.next(value as ApolloLink.Result),
            error: (error: unknown) => {
              if (Array.isArray(error)) {
                observer.next({ errors: error as GraphQLFormattedError[] });
                observer.complete();
              } else observer.error(error);
            },
            complete: () => observer.complete(),
          },
        ),
      ),
  );
}
