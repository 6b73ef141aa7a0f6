/**
 * For the tooth record dialogs' tests: a dialog in a signed-in page whose operations run against the shared schema
 * over root resolvers the test supplies. Requests are recorded; the next request of an operation can be made to
 * fail with a GraphQL error carrying the given extensions. The signed-in user holds the permissions the test gives.
 */
import { ApolloClient, ApolloLink, InMemoryCache } from '@apollo/client';
import { ApolloProvider } from '@apollo/client/react';
import { act, render, waitFor } from '@testing-library/react';
import { buildSchema, execute, GraphQLError, type ExecutionResult } from 'graphql';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { ReactNode } from 'react';
import { Observable } from 'rxjs';
import { Toaster } from 'sonner';
import { typePolicies } from '../../../../foundation/api/typePolicies';
import { I18nProvider } from '../../../../foundation/i18n/I18nProvider';
import type { Language } from '../../../../foundation/i18n/languages';
import { createFormatters } from '../../../../foundation/locale/numbers/formatters';
import { grantedFrom } from '../../../../foundation/shell/access/accessLevel';
import { ShellContext } from '../../../../foundation/shell/context/shellContext';
import { fakeMe } from '../../../../foundation/testing/fakeMe';

const schemaFolder = join(import.meta.dirname, '../../../../../schema');
const schema = buildSchema(
  readdirSync(schemaFolder)
    .filter((name) => name.endsWith('.graphql'))
    .map((name) => readFileSync(join(schemaFolder, name), 'utf8'))
    .join('\n'),
);

export interface SentRequest {
  readonly operationName: string;
  readonly variables: Record<string, unknown>;
}

export class FakeChartService {
  readonly requests: SentRequest[] = [];
  /** Requests sent and not answered yet. */
  unanswered = 0;
  private readonly refusals = new Map<string, Record<string, unknown>>();

  constructor(readonly root: Record<string, unknown>) {}

  sent(operationName: string): Record<string, unknown>[] {
    return this.requests.filter((request) => request.operationName === operationName).map((request) => request.variables);
  }

  /** The operation's next request answers with an error carrying these extensions. */
  refuseNext(operationName: string, extensions: Record<string, unknown>): void {
    this.refusals.set(operationName, extensions);
  }

  answer(operationName: string, run: () => Promise<ExecutionResult>): Promise<ExecutionResult> {
    const refusal = this.refusals.get(operationName);
    if (!refusal) return run();
    this.refusals.delete(operationName);
    return Promise.resolve({ errors: [new GraphQLError('refused', { extensions: refusal })] });
  }
}

/** Resolves once the operation was asked and every request sent so far has been answered and rendered. */
export async function answered(service: FakeChartService, operationName: string): Promise<void> {
  await waitFor(() => {
    if (service.sent(operationName).length === 0 || service.unanswered > 0) throw new Error(`${operationName} is not answered yet`);
  });
  await act(async () => undefined);
}

export const ME = fakeMe({ user: { id: 'user-1' } });

export interface RecordDialogOptions {
  readonly locale?: Language;
  /** Permissions on top of the signed-in user's usual ones. */
  readonly permissions?: readonly string[];
}

export function renderRecordDialog(service: FakeChartService, ui: ReactNode, { locale = 'en', permissions = [] }: RecordDialogOptions = {}) {
  const me = { ...ME, permissions: [...ME.permissions, ...permissions] };
  const link = new ApolloLink((operation) => {
    const operationName = operation.operationName ?? '';
    service.requests.push({ operationName, variables: operation.variables });
    service.unanswered += 1;
    return new Observable<ApolloLink.Result>((observer) => {
      void service
        .answer(operationName, async () =>
          (await execute({ schema, document: operation.query, rootValue: service.root, variableValues: operation.variables })) as ExecutionResult,
        )
        .then((result) => {
          service.unanswered -= 1;
          observer.next(result as ApolloLink.Result);
          observer.complete();
        });
    });
  });
  const client = new ApolloClient({ link, cache: new InMemoryCache({ typePolicies }) });
  return render(
    <ApolloProvider client={client}>
      <I18nProvider locale={locale}>
        <Toaster />
        <ShellContext.Provider
          value={{
            me,
            granted: grantedFrom(me.permissions),
            branch: ME.branches[0] ?? null,
            selectBranch: () => undefined,
            formatters: createFormatters({ locale, currency: ME.company.currency, timeZone: ME.company.timeZone }),
            visibleModules: [],
          }}
        >
          {ui}
        </ShellContext.Provider>
      </I18nProvider>
    </ApolloProvider>,
  );
}
