/**
 * For the patients tools' tests: a component inside a small signed-in page whose queries and mutations run against
 * the shared schema over resolvers the test supplies. Requests are recorded; an operation can be made to fail with
 * a code or held until the test releases it.
 */
import { ApolloClient, ApolloLink, InMemoryCache } from '@apollo/client';
import { ApolloProvider } from '@apollo/client/react';
import { createMemoryHistory, createRootRoute, createRouter, RouterProvider } from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { buildSchema, execute, GraphQLError, type ExecutionResult } from 'graphql';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { ReactNode } from 'react';
import { Observable } from 'rxjs';
import { Toaster } from 'sonner';
import { typePolicies } from '../../../foundation/api/typePolicies';
import { I18nProvider } from '../../../foundation/i18n/I18nProvider';
import type { Language } from '../../../foundation/i18n/languages';
import { createFormatters } from '../../../foundation/locale/numbers/formatters';
import type { Me } from '../../../foundation/session/routing/loadMe';
import { grantedFrom } from '../../../foundation/shell/access/accessLevel';
import { ShellContext } from '../../../foundation/shell/context/shellContext';
import { fakeMe } from '../../../foundation/testing/fakeMe';

const schemaFolder = join(import.meta.dirname, '../../../../schema');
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

/** The service side: root resolvers by field name, what was sent, and operations made to fail or held. */
export class FakeClinic {
  readonly requests: SentRequest[] = [];
  /** Operation name to the error code its requests fail with; NETWORK fails them as a lost connection does. */
  readonly failing = new Map<string, string>();
  private readonly gates = new Map<string, Promise<void>>();

  constructor(readonly root: Record<string, unknown>) {}

  sent(operationName: string): SentRequest[] {
    return this.requests.filter((request) => request.operationName === operationName);
  }

  /** Holds the operation's answers until the returned function is called. */
  hold(operationName: string): () => void {
    let release = () => undefined as void;
    this.gates.set(operationName, new Promise<void>((resolve) => (release = resolve)));
    return () => {
      this.gates.delete(operationName);
      release();
    };
  }

  gate(operationName: string): Promise<void> {
    return this.gates.get(operationName) ?? Promise.resolve();
  }
}

export interface ClinicOptions {
  readonly me?: Me;
  readonly locale?: Language;
  readonly path?: string;
}

export function renderWithClinic(clinic: FakeClinic, ui: ReactNode, { me = fakeMe(), locale = 'en', path = '/' }: ClinicOptions = {}) {
  const link = new ApolloLink((operation) => {
    const operationName = operation.operationName ?? '';
    clinic.requests.push({ operationName, variables: operation.variables });
    return new Observable<ApolloLink.Result>((observer) => {
      let live = true;
      // Answer on a later turn, as a network would.
      void (async () => {
        await new Promise((resolve) => setTimeout(resolve, 0));
        await clinic.gate(operationName);
        const code = clinic.failing.get(operationName);
        if (code === 'NETWORK') {
          if (live) observer.error(new TypeError('Failed to fetch'));
          return;
        }
        const result = code
          ? { errors: [new GraphQLError('refused', { extensions: { code } })] }
          : ((await execute({ schema, document: operation.query, rootValue: clinic.root, variableValues: operation.variables })) as ExecutionResult);
        if (!live) return;
        observer.next(result as ApolloLink.Result);
        observer.complete();
      })();
      return () => {
        live = false;
      };
    });
  });
  const client = new ApolloClient({
    link,
    cache: new InMemoryCache({ typePolicies }),
    defaultOptions: { watchQuery: { fetchPolicy: 'cache-and-network' } },
  });
  const rootRoute = createRootRoute({
    component: () => (
      <ShellContext.Provider
        value={{
          me,
          granted: grantedFrom(me.permissions),
          branch: me.branches[0] ?? null,
          selectBranch: () => undefined,
          formatters: createFormatters({ locale, currency: me.company.currency, timeZone: me.company.timeZone }),
          visibleModules: [],
        }}
      >
        {ui}
      </ShellContext.Provider>
    ),
  });
  const router = createRouter({ routeTree: rootRoute, defaultNotFoundComponent: () => null, history: createMemoryHistory({ initialEntries: [path] }) });
  const result = render(
    <ApolloProvider client={client}>
      <I18nProvider locale={locale}>
        <Toaster />
        <RouterProvider router={router} />
      </I18nProvider>
    </ApolloProvider>,
  );
  return { ...result, client, router };
}

/** A patient as the picker and the lists read it, with the fields a test does not name left empty. */
export function patient(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    displayName: fields['displayName'] ?? ([fields['firstName'], fields['lastName']].filter(Boolean).join(' ') || id),
    firstName: null,
    lastName: null,
    firstNameEn: null,
    lastNameEn: null,
    fileNumber: 0,
    phone1: null,
    isDisabled: false,
    isPending: false,
    createdAt: '2026-01-05T08:00:00Z',
    lastAppointmentAt: null,
    branch: { id: 'branch-a', name: 'Karrada' },
    tags: [],
    ...fields,
  };
}
