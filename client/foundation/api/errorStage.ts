import { ApolloLink } from '@apollo/client/link';
import { CombinedGraphQLErrors } from '@apollo/client/errors';
import { Observable, type Subscription } from 'rxjs';
import type { Session, SessionEndReason } from '../session/types';
import { isTerminalSessionCode, type ApiErrorCode } from './apiError';
import { generationOf } from './headerStage';
import { toApiError } from './toApiError';

/**
 * The outermost stage. A failure of a request sent under an older session passes untouched. UNAUTHENTICATED asks
 * the session for a refresh (shared by every waiting request) and, with a new token, sends the request once more
 * through the stages below; that second outcome goes to the caller as it is. A session-ending code ends the session.
 */
export function createErrorStage(session: Session): ApolloLink {
  return new ApolloLink(
    (operation, forward) =>
      new Observable<ApolloLink.Result>((observer) => {
        let closed = false;
        let replaying = false;
        let replay: Subscription | undefined;

        const handleFailure = (failure: unknown, passOn: () => void): void => {
          if (generationOf(operation) !== session.getGeneration()) return passOn();
          const { code } = toApiError(failure);
          if (code === 'UNAUTHENTICATED') {
            replaying = true;
            session.refresh().then(
              (token) => {
                if (closed) return;
                if (token === null) return passOn();
                replay = forward(operation).subscribe(observer);
              },
              () => {
                if (!closed) passOn();
              },
            );
            return;
          }
          if (isTerminalSessionCode(code)) {
            session.endSession(endReasonFor(code)).catch(() => undefined);
          }
          passOn();
        };

        const first = forward(operation).subscribe({
          next(result) {
            if (result.errors && result.errors.length > 0) {
              handleFailure(new CombinedGraphQLErrors(result), () => {
                observer.next(result);
                if (replaying) observer.complete();
              });
            } else {
              observer.next(result);
            }
          },
          error(error: unknown) {
            handleFailure(error, () => observer.error(error));
          },
          complete() {
            if (!replaying) observer.complete();
          },
        });

        return () => {
          closed = true;
          first.unsubscribe();
          replay?.unsubscribe();
        };
      }),
  );
}

function endReasonFor(code: Extract<ApiErrorCode, 'UNAUTHENTICATED' | 'USER_DISABLED' | 'MUST_RESET_PASSWORD'>): SessionEndReason {
  return code === 'UNAUTHENTICATED' ? 'sessionEnded' : code;
}
