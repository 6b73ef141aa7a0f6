import { ApolloLink } from '@apollo/client/link';
import { print } from 'graphql';
import { Observable } from 'rxjs';
import type { Realtime } from '../live/realtime';

/** Subscriptions travel over the live-events connection instead of HTTP. */
export function createSubscriptionStage(realtime: Realtime): ApolloLink {
  return new ApolloLink(
    (operation) =>
      new Observable<ApolloLink.Result>((observer) =>
        realtime.client().subscribe(
          { query: print(operation.query), variables: operation.variables, operationName: operation.operationName },
          {
            next: (value) => observer.next(value as ApolloLink.Result),
            error: (error: unknown) => observer.error(error),
            complete: () => observer.complete(),
          },
        ),
      ),
  );
}
