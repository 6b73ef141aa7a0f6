/**
 * For the centre's tests: the bell in a small signed-in page. Queries and mutations run against the shared schema
 * over an in-memory notification store; live events are pushed by the test; the address is a memory router's.
 */
import { ApolloClient, ApolloLink, InMemoryCache } from '@apollo/client';
import { ApolloProvider } from '@apollo/client/react';
import { getMainDefinition } from '@apollo/client/utilities';
import { createMemoryHistory, createRootRoute, createRouter, Outlet, RouterProvider } from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { buildSchema, execute, GraphQLError, OperationTypeNode, type DocumentNode, type ExecutionResult } from 'graphql';
import { Observable, Subject } from 'rxjs';
import { Toaster } from 'sonner';
import type { NotificationFieldsFragment, NotificationSettingInput as NotificationSetting } from '../../../src/gql/graphql';
import { typePolicies } from '../../api/typePolicies';
import type { Services } from '../../app/services';
import { ServicesContext } from '../../app/servicesContext';
import { I18nProvider } from '../../i18n/I18nProvider';
import { createFormatters } from '../../locale/numbers/formatters';
import type { Me } from '../../session/routing/loadMe';
import { grantedFrom } from '../../shell/access/accessLevel';
import { ShellContext } from '../../shell/context/shellContext';
import { ModuleRegistryContext } from '../../shell/modules/registry';
import { loadModuleRegistry } from '../../../app/modules';
import { fakeMe } from '../../testing/fakeMe';
import { NOTIFICATION_CATEGORIES } from '../../../src/gql/contract';
import { NotificationBell } from '../components/NotificationBell';

/** Where the modules say their notifications lead, as the app assembles them. */
const registry = await loadModuleRegistry();

const schemaFolder = join(import.meta.dirname, '../../../../schema');
const schema = buildSchema(
  readdirSync(schemaFolder)
    .filter((name) => name.endsWith('.graphql'))
    .map((name) => readFileSync(join(schemaFolder, name), 'utf8'))
    .join('\n'),
);

export function notification(id: string, overrides: Partial<NotificationFieldsFragment> = {}): NotificationFieldsFragment {
  return {
    id, category: 'TASKS', titleKey: 'notifications.taskAssigned', params: { taskId: `task-${id}` }, entityType: 'Task',
    entityId: null, seenAt: null, createdAt: '2026-12-16T08:00:00Z', ...overrides,
  };
}

/** The service side: the user's notifications and settings, the requests received, and operations made to fail. */
export class NotificationStore {
  items: NotificationFieldsFragment[] = [];
  settings: NotificationSetting[] = NOTIFICATION_CATEGORIES.map((category) => ({ category, inApp: true, push: true }));
  readonly requests: { operationName: string; variables: Record<string, unknown> }[] = [];
  readonly failing = new Set<string>();

  sent(operationName: string) {
    return this.requests.filter((request) => request.operationName === operationName);
  }

  private unseen() {
    return this.items.filter((item) => item.seenAt === null).length;
  }

  readonly root = {
    notifications: ({ filter }: { filter?: { category?: string; unseenOnly?: boolean } }) => {
      const items = this.items
        .filter((item) => (!filter?.category || item.category === filter.category) && (!filter?.unseenOnly || item.seenAt === null))
        .sort((a, b) => b.createdAt.localeCompare(a.createdAt));
      return { items: items.slice(0, 20), total: items.length, page: 1, pageSize: 20 };
    },
    unseenNotificationCount: () => this.unseen(),
    notificationCounts: () => ({
      total: this.unseen(),
      byCategory: NOTIFICATION_CATEGORIES.map((category) => ({
        category,
        unseen: this.items.filter((item) => item.category === category && item.seenAt === null).length,
      })),
    }),
    notificationSettings: () => this.settings,
    markNotificationsSeen: ({ ids }: { ids: string[] }) => {
      for (const item of this.items) if (ids.includes(item.id)) item.seenAt ??= '2026-12-16T09:00:00Z';
      return this.unseen();
    },
    markAllNotificationsSeen: ({ category }: { category?: string }) => {
      for (const item of this.items) if (!category || item.category === category) item.seenAt ??= '2026-12-16T09:00:00Z';
      return this.unseen();
    },
    updateNotificationSettings: ({ settings }: { settings: NotificationSetting[] }) => {
      this.settings = this.settings.map((row) => settings.find((next) => next.category === row.category) ?? row);
      return settings;
    },
  };
}

export interface BellOptions {
  readonly me?: Me;
  readonly path?: string;
}

export function renderBell(store: NotificationStore, { me = fakeMe(), path = '/' }: BellOptions = {}) {
  const events = new Subject<ExecutionResult>();
  const reconnectListeners = new Set<() => void>();

  let subscriptionDocument: DocumentNode | undefined;
  const link = new ApolloLink((operation) => {
    const definition = getMainDefinition(operation.query);
    const isSubscription = definition.kind === 'OperationDefinition' && definition.operation === OperationTypeNode.SUBSCRIPTION;
    if (isSubscription) {
      subscriptionDocument = operation.query;
      return events.asObservable() as Observable<ApolloLink.Result>;
    }
    const { operationName, variables } = operation;
    store.requests.push({ operationName: operationName ?? '', variables });
    return new Observable<ApolloLink.Result>((observer) => {
      // Answer on a later turn, as a network would.
      const timer = setTimeout(() => {
        const result = store.failing.has(operationName ?? '')
          ? { errors: [new GraphQLError('refused', { extensions: { code: 'FORBIDDEN' } })] }
          : (execute({ schema, document: operation.query, rootValue: store.root, variableValues: variables }) as ExecutionResult);
        observer.next(result as ApolloLink.Result);
        observer.complete();
      }, 0);
      return () => clearTimeout(timer);
    });
  });
  const client = new ApolloClient({
    link,
    cache: new InMemoryCache({ typePolicies }),
    defaultOptions: { watchQuery: { fetchPolicy: 'cache-and-network' } },
  });

  const selectedBranches: { branchId: string; at: string }[] = [];
  const services = {
    realtime: {
      subscribe: () => () => undefined,
      close: () => undefined,
      onReconnected: (listener: () => void) => {
        reconnectListeners.add(listener);
        return () => reconnectListeners.delete(listener);
      },
    },
  } as unknown as Services;

  const rootRoute = createRootRoute({
    component: () => (
      <ModuleRegistryContext.Provider value={registry}>
        <ShellContext.Provider
          value={{
            me,
            granted: grantedFrom(me.permissions),
            branch: me.branches[0] ?? null,
            selectBranch: (branchId) => selectedBranches.push({ branchId, at: router.state.location.href }),
            formatters: createFormatters({ locale: 'en', currency: me.company.currency, timeZone: me.company.timeZone }),
            visibleModules: [],
          }}
        >
          <NotificationBell />
          <Outlet />
        </ShellContext.Provider>
      </ModuleRegistryContext.Provider>
    ),
  });
  const router = createRouter({ routeTree: rootRoute, defaultNotFoundComponent: () => null, history: createMemoryHistory({ initialEntries: [path] }) });

  render(
    <ServicesContext.Provider value={services}>
      <ApolloProvider client={client}>
        <I18nProvider locale="en">
          <Toaster />
          <RouterProvider router={router} />
        </I18nProvider>
      </ApolloProvider>
    </ServicesContext.Provider>,
  );

  /** Pushes a live event as the service would send it. */
  const emit = (item: NotificationFieldsFragment, unseenCount: number) => {
    const document = subscriptionDocument;
    if (!document) throw new Error('The bell has not subscribed');
    events.next(
      execute({ schema, document, rootValue: { notificationEvents: { notification: item, unseenCount } } }) as ExecutionResult,
    );
  };

  return {
    client,
    router,
    selectedBranches,
    emit,
    reconnect: () => reconnectListeners.forEach((listener) => listener()),
  };
}
