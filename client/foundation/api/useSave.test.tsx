import { ApolloClient, ApolloLink, gql, InMemoryCache, type TypedDocumentNode } from '@apollo/client';
import { ApolloProvider } from '@apollo/client/react';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { Observable } from 'rxjs';
import { toast } from 'sonner';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { queryKey } from '../cache/queryKey';
import { I18nProvider } from '../i18n/I18nProvider';
import type { Catalogues } from '../i18n/translator';
import { typePolicies } from './typePolicies';
import { useSave, type SaveSettings } from './useSave';

interface SaveNoteData {
  saveNote: { __typename: 'Note'; id: string; body: string };
}
interface SaveNoteVariables {
  body: string;
  idempotencyKey?: string | null;
}
const SAVE_NOTE: TypedDocumentNode<SaveNoteData, SaveNoteVariables> = gql`
  mutation SaveNote($body: String!, $idempotencyKey: String) {
    saveNote(body: $body, idempotencyKey: $idempotencyKey) {
      id
      body
    }
  }
`;
const NOTES = gql`
  query Notes {
    notes {
      id
      body
    }
  }
`;
const noteKeys = queryKey(['notes'], [{ fieldName: 'notes' }]);

const en = {
  errors: { CONFLICT: 'Changed meanwhile.', VALIDATION: 'Check the form.', NETWORK: 'No connection.' },
  notes: { saved: 'Note saved.', failed: 'The note was not saved.', conflict: 'Someone else edited this note.', tooLong: 'The note is too long.' },
};
const catalogues: Catalogues = { en, ar: en };

type Answer = { data: SaveNoteData } | { errors: { message: string; extensions: Record<string, unknown> }[] } | 'offline';

/** A clinic service on a real Apollo client: answers each SaveNote with the next scripted answer, Notes with a list. */
function clinic() {
  const answers: Answer[] = [];
  const sent: { operationName: string; variables: Record<string, unknown> }[] = [];
  let gate: Promise<void> = Promise.resolve();
  const link = new ApolloLink(
    (operation) =>
      new Observable((observer) => {
        sent.push({ operationName: operation.operationName ?? '', variables: { ...operation.variables } });
        void gate.then(() => {
          if (operation.operationName === 'Notes') observer.next({ data: { notes: [{ __typename: 'Note', id: 'n1', body: 'x' }] } });
          else {
            const answer = answers.shift() ?? 'offline';
            if (answer === 'offline') return observer.error(new TypeError('Failed to fetch'));
            observer.next(answer);
          }
          observer.complete();
        });
      }),
  );
  const client = new ApolloClient({ link, cache: new InMemoryCache({ typePolicies }) });
  return {
    client,
    answers,
    sent: (name: string) => sent.filter((request) => request.operationName === name),
    hold() {
      let release = (): void => undefined;
      gate = new Promise((resolve) => (release = resolve));
      return () => {
        gate = Promise.resolve();
        release();
      };
    },
  };
}

function renderSave(service: ReturnType<typeof clinic>, settings: SaveSettings = {}) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={service.client}>
      <I18nProvider locale="en" catalogues={catalogues}>
        {children}
      </I18nProvider>
    </ApolloProvider>
  );
  return renderHook(() => useSave(SAVE_NOTE, { invalidates: noteKeys, errors: { CONFLICT: 'notes.conflict', 'VALIDATION.TOO_LONG': 'notes.tooLong' }, ...settings }), { wrapper });
}

const saved: Answer = { data: { saveNote: { __typename: 'Note', id: 'n1', body: 'Hello' } } };
const refused = (extensions: Record<string, unknown>): Answer => ({ errors: [{ message: 'refused', extensions }] });

describe('useSave', () => {
  beforeEach(() => {
    vi.spyOn(toast, 'success');
    vi.spyOn(toast, 'error');
  });

  it.each([
    ['a coded refusal the feature words itself', refused({ code: 'CONFLICT' }), 'CONFLICT', 'Someone else edited this note.', []],
    ['a refusal with a reason the feature words', refused({ code: 'VALIDATION', reason: 'TOO_LONG', field: 'body' }), 'VALIDATION', 'The note is too long.', ['body']],
    ['field errors named by the service', refused({ code: 'VALIDATION', fields: ['body', 'tags[2].id', 7] }), 'VALIDATION', 'Check the form.', ['body', 'tags']],
    ['a transport failure', 'offline' as const, 'NETWORK', 'No connection.', []],
  ])('%s is kept as the failure with its text and fields', async (_name, answer, code, text, fields) => {
    const service = clinic();
    service.answers.push(answer);
    const { result } = renderSave(service);

    let outcome: Awaited<ReturnType<typeof result.current.run>> | undefined;
    await act(async () => {
      outcome = await result.current.run({ body: 'Hello' }, { success: 'notes.saved' });
    });

    expect(outcome?.status).toBe('failed');
    expect(result.current.failure).toMatchObject({ error: { code }, text, fields });
    expect(result.current.busy).toBe(false);
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('a success says so, clears the last failure and fetches again the queries of the invalidated keys', async () => {
    const service = clinic();
    const watched = service.client.watchQuery({ query: NOTES, fetchPolicy: 'network-only' });
    const subscription = watched.subscribe(() => undefined);
    await waitFor(() => expect(service.sent('Notes')).toHaveLength(1));
    service.answers.push(refused({ code: 'CONFLICT' }), saved);
    const { result } = renderSave(service);

    await act(() => result.current.run({ body: 'Hello' }));
    expect(result.current.failure).not.toBeNull();
    let outcome: Awaited<ReturnType<typeof result.current.run>> | undefined;
    await act(async () => {
      outcome = await result.current.run({ body: 'Hello' }, { success: (data) => `Saved ${data.saveNote.body}` });
    });

    expect(outcome).toEqual({ status: 'saved', data: saved.data });
    expect(result.current.failure).toBeNull();
    expect(toast.success).toHaveBeenCalledWith('Saved Hello');
    await waitFor(() => expect(service.sent('Notes')).toHaveLength(2));
    subscription.unsubscribe();
  });

  it('a second run while one is busy sends nothing and says it was skipped', async () => {
    const service = clinic();
    service.answers.push(saved, saved);
    const { result } = renderSave(service);
    const release = service.hold();

    let first: Promise<unknown> = Promise.resolve();
    act(() => {
      first = result.current.run({ body: 'Hello' });
    });
    await waitFor(() => expect(result.current.busy).toBe(true));
    let second: unknown;
    await act(async () => {
      second = await result.current.run({ body: 'Hello again' });
    });
    release();
    await act(async () => {
      await first;
    });

    expect(second).toEqual({ status: 'skipped' });
    expect(service.sent('SaveNote')).toHaveLength(1);
    expect(result.current.busy).toBe(false);
  });

  it('repeats the idempotency key after a failure and draws a new one after a success', async () => {
    const service = clinic();
    service.answers.push('offline', saved, saved);
    const { result } = renderSave(service, { idempotencyKey: 'idempotencyKey' });

    for (let attempt = 0; attempt < 3; attempt += 1) await act(() => result.current.run({ body: 'Hello' }));

    const keys = service.sent('SaveNote').map((request) => request.variables['idempotencyKey']);
    expect(keys[0]).toMatch(/^[0-9a-f-]{36}$/);
    expect(keys[1]).toBe(keys[0]);
    expect(keys[2]).not.toBe(keys[1]);
  });

  it('a failure toast is titled by the feature and carries the failure text', async () => {
    const service = clinic();
    service.answers.push(refused({ code: 'CONFLICT' }));
    const { result } = renderSave(service, { failureToast: 'notes.failed', errors: {} });

    await act(() => result.current.run({ body: 'Hello' }));

    expect(toast.error).toHaveBeenCalledWith('The note was not saved.', { description: 'Changed meanwhile.' });
  });
});
