/**
 * `useSave`: the one way a screen writes. It sends a mutation through Apollo's `useMutation`, one at a time, makes
 * the written query keys stale afterwards (the refetch rules of `invalidates`), says success in a toast, and keeps a
 * refusal as an `ApiError` with its text in the user's language and the input fields it names.
 */
import type { ApolloCache, MutationUpdaterFunction, OperationVariables, RefetchQueryDescriptor, TypedDocumentNode } from '@apollo/client';
import { useApolloClient, useMutation } from '@apollo/client/react';
import { useCallback, useMemo, useRef } from 'react';
import { toast } from 'sonner';
import { invalidates, invalidatesAwaited } from '../cache/invalidates';
import type { KeyArgument } from '../cache/invalidate';
import { useIdempotencyKey } from '../hooks/useIdempotencyKey';
import { useT } from '../i18n/useLocale';
import { ApiError } from './apiError';
import { errorTextKey, type ErrorTexts } from './errorTexts';
import { fieldErrors } from './fieldErrors';
import { toApiError } from './toApiError';
import { useSaveScope, type SaveFailure, type SaveScope } from './saveScope';

export type { SaveFailure, SaveScope } from './saveScope';
export { useSaveScope } from './saveScope';

export interface SaveSettings {
  /** The query keys every write of this kind makes stale. */
  readonly invalidates?: KeyArgument;
  /** The write resolves only once the queries fetched again have landed. */
  readonly awaitRefetch?: boolean;
  /** The feature's own texts for refusals; the rest use the code's message. */
  readonly errors?: ErrorTexts;
  /** Shared with other writers of the same screen, so they run one at a time and show one failure. */
  readonly scope?: SaveScope;
  /** Also say a failure in a toast: true with the failure's text, a catalogue key to title it with that text below. */
  readonly failureToast?: boolean | string;
  /** Writes that may overlap (each switch of a settings list saves itself); everything else runs one at a time. */
  readonly concurrent?: boolean;
  /** The variable that carries the write's idempotency key; the key is kept until a write succeeds. */
  readonly idempotencyKey?: string;
}

export interface RunOptions<TData, TVariables extends OperationVariables> {
  /** Keys made stale by this write, instead of the settings' keys. */
  readonly invalidates?: KeyArgument;
  /** Further queries to fetch again, by operation name or document. */
  readonly refetch?: readonly RefetchQueryDescriptor[];
  /** The write's own cache update, run before the keys' targets are dropped. */
  readonly update?: MutationUpdaterFunction<TData, TVariables, ApolloCache>;
  /** Shown at once; only for writes that invalidate no keys. */
  readonly optimisticResponse?: TData;
  /** The toast on success: a catalogue key, or the text itself worked out from the answer (null for none). */
  readonly success?: string | ((data: TData) => string | null);
  /** Texts for refusals of this write, instead of the settings' texts. */
  readonly errors?: ErrorTexts;
  /** Work that belongs to the write (leaving a deleted record), done before the success toast and while still busy. */
  readonly after?: (data: TData) => unknown;
}

export type SaveOutcome<TData> =
  | { readonly status: 'saved'; readonly data: TData }
  | { readonly status: 'failed'; readonly failure: SaveFailure }
  /** Another write of the scope was still running; nothing was sent. */
  | { readonly status: 'skipped' };

export interface Save<TData, TVariables extends OperationVariables> {
  readonly run: (variables: TVariables, options?: RunOptions<TData, TVariables>) => Promise<SaveOutcome<TData>>;
  readonly busy: boolean;
  readonly failure: SaveFailure | null;
  /** Forgets the failure, as when a form is edited again or a dialog opens afresh. */
  readonly clear: () => void;
}

export function useSave<TData, TVariables extends OperationVariables>(
  document: TypedDocumentNode<TData, TVariables>,
  settings: SaveSettings = {},
): Save<TData, TVariables> {
  const t = useT();
  const client = useApolloClient();
  const [execute] = useMutation(document);
  // The options are put together at run time (variables, invalidation); the hook's typed overloads cannot follow that.
  const mutate = execute as unknown as (options: object) => Promise<{ data?: TData | null }>;
  const ownScope = useSaveScope();
  const scope = settings.scope ?? ownScope;
  const idempotency = useIdempotencyKey();
  const latest = useRef({ settings, idempotency, t });
  latest.current = { settings, idempotency, t };

  const send = useCallback(
    async (variables: TVariables, options: RunOptions<TData, TVariables>): Promise<SaveOutcome<TData>> => {
      const { settings: current, idempotency: key, t: translate } = latest.current;
      scope.setFailure(null);
      const keys = options.invalidates ?? current.invalidates;
      if (keys !== undefined && options.optimisticResponse !== undefined) {
        throw new Error('useSave: an optimistic answer cannot be combined with invalidated keys');
      }
      const sent = current.idempotencyKey ? { ...variables, [current.idempotencyKey]: key.key } : variables;
      try {
        const invalidation =
          keys === undefined
            ? { update: options.update, optimisticResponse: options.optimisticResponse, refetchQueries: options.refetch ? [...options.refetch] : undefined }
            : (current.awaitRefetch ? invalidatesAwaited : invalidates)<TData, TVariables>(keys, {
                update: options.update,
                refetch: options.refetch,
                client,
              });
        const { data } = await mutate({ variables: sent, ...invalidation });
        if (data === undefined || data === null) throw new ApiError('UNKNOWN');
        const answer = data as TData;
        if (current.idempotencyKey) key.renew();
        await options.after?.(answer);
        const text = typeof options.success === 'function' ? options.success(answer) : options.success && translate(options.success);
        if (text) toast.success(text);
        return { status: 'saved', data: answer };
      } catch (caught) {
        const error = toApiError(caught);
        const text = translate(errorTextKey(error, options.errors ?? current.errors));
        const failure: SaveFailure = { error, text, fields: fieldErrors(error) };
        scope.setFailure(failure);
        const toastTitle = current.failureToast;
        if (typeof toastTitle === 'string') toast.error(translate(toastTitle), { description: text });
        else if (toastTitle) toast.error(text);
        return { status: 'failed', failure };
      }
    },
    [client, mutate, scope],
  );

  const run = useCallback(
    async (variables: TVariables, options: RunOptions<TData, TVariables> = {}): Promise<SaveOutcome<TData>> => {
      if (latest.current.settings.concurrent) return send(variables, options);
      return (await scope.flight.run(() => send(variables, options))) ?? { status: 'skipped' };
    },
    [scope, send],
  );

  return useMemo(
    () => ({ run, busy: scope.flight.busy, failure: scope.failure, clear: () => scope.setFailure(null) }),
    [run, scope],
  );
}
