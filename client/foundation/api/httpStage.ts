import { ApolloLink } from '@apollo/client/link';
import { Kind, print, type DocumentNode } from 'graphql';
import { Observable } from 'rxjs';
import type { PlatformFetch } from '../platform/types';
import { ApiError, isRecord } from './apiError';
import { parseJson } from './parseJson';
import { MalformedResponseError, ServerError } from './transportErrors';

export const GRAPHQL_ACCEPT = 'application/graphql-response+json,application/json;q=0.9';
const GRAPHQL_RESPONSE_TYPE = 'application/graphql-response+json';

export interface HttpStageOptions {
  readonly apiUrl: string;
  readonly fetch: PlatformFetch;
}

/**
 * The terminating stage: one POST per request. A GraphQL response body is read whatever the status; any other
 * body with a status of 300 or more is a server error. Fetch failures are NETWORK, except the request's own
 * cancellation (its subscriber is gone, so nothing is reported).
 */
export function createHttpStage({ apiUrl, fetch }: HttpStageOptions): ApolloLink {
  return new ApolloLink(
    (operation) =>
      new Observable<ApolloLink.Result>((observer) => {
        const controller = new AbortController();
        const context = operation.getContext() as { headers?: Record<string, string> };
        const headers: Record<string, string> = {};
        for (const [name, value] of Object.entries(context.headers ?? {})) headers[name.toLowerCase()] = value;
        headers['accept'] = GRAPHQL_ACCEPT;
        headers['content-type'] = 'application/json';
        const body = JSON.stringify({
          operationName: operation.operationName,
          variables: declaredVariables(operation.query, operation.variables),
          query: print(operation.query),
        });

        const send = async (): Promise<ApolloLink.Result> => {
          let response: Response;
          let text: string;
          try {
            response = await fetch(apiUrl, { method: 'POST', headers, body, signal: controller.signal });
            text = await response.text();
          } catch {
            throw new ApiError('NETWORK');
          }
          if (mediaTypeOf(response) !== GRAPHQL_RESPONSE_TYPE && response.status >= 300) {
            throw new ServerError(response.status, text);
          }
          const parsed = parseJson(text);
          if (!Array.isArray(parsed) && !(isRecord(parsed) && ('data' in parsed || 'errors' in parsed))) {
            throw new MalformedResponseError(`status ${response.status}`);
          }
          return parsed as ApolloLink.Result;
        };

        send().then(
          (result) => {
            if (controller.signal.aborted) return;
            observer.next(result);
            observer.complete();
          },
          (error: unknown) => {
            if (!controller.signal.aborted) observer.error(error);
          },
        );
        return () => controller.abort();
      }),
  );
}

function mediaTypeOf(response: Response): string {
  return (response.headers.get('content-type') ?? '').split(';', 1)[0]!.trim().toLowerCase();
}

/** Only the variables the operation declares travel. */
export function declaredVariables(document: DocumentNode, variables: Record<string, unknown>): Record<string, unknown> {
  const declared = new Set<string>();
  for (const definition of document.definitions) {
    if (definition.kind !== Kind.OPERATION_DEFINITION) continue;
    for (const variable of definition.variableDefinitions ?? []) declared.add(variable.variable.name.value);
  }
  const result: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(variables)) if (declared.has(name)) result[name] = value;
  return result;
}
