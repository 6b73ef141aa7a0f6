/**
 * For the centre's tests: the bell in a small signed-in page. Queries and mutations run against the shared schema
 * over an in-memory notification store; live events are pushed by the test; the address is a memory router's.
 */
import { Outlet, type AnyRouter } from '@tanstack/react-router';
import type { NotificationFieldsFragment, NotificationSettingInput as NotificationSetting } from '../../../src/gql/graphql';
import type { Services } from '../../app/services';
import type { Me } from '../../session/routing/loadMe';
import { ClinicService, type SentRequest } from '../../testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../testing/fakeClinic/renderInClinic';
import { ModuleRegistryContext } from '../../shell/modules/registry';
import { loadModuleRegistry } from '../../../app/modules';
import { fakeMe } from '../../testing/fakeMe';
import { NOTIFICATION_CATEGORIES } from '../../../src/gql/contract';
import { NotificationBell } from '../components/NotificationBell';

/** Where the modules say their notifications lead, as the app assembles them. */
const registry = await loadModuleRegistry();

export function notification(id: string, overrides: Partial<NotificationFieldsFragment> = {}): NotificationFieldsFragment {
  return {
    id, category: 'TASKS', titleKey: 'notifications.taskAssigned', params: { taskId: `task-${id}` }, entityType: 'Task',
    entityId: null, seenAt: null, createdAt: '2026-12-16T08:00:00Z', ...overrides,
  };
}

/** The service side: the user's notifications and settings, the requests received, and operations made to fail. */
export class NotificationStore extends ClinicService {
  items: NotificationFieldsFragment[] = [];
  settings: NotificationSetting[] = NOTIFICATION_CATEGORIES.map((category) => ({ category, inApp: true, push: true }));
  /** Operations refused with FORBIDDEN. */
  readonly failing = new Set<string>();

  constructor() {
    super();
    this.register(this.notifications);
  }

  sent(operationName: string): SentRequest[] {
    return this.requestsOf(operationName);
  }

  protected override failureOf(operationName: string): string | undefined {
    return this.failing.has(operationName) ? 'FORBIDDEN' : undefined;
  }

  private unseen() {
    return this.items.filter((item) => item.seenAt === null).length;
  }

  private readonly notifications = {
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
  const reconnectListeners = new Set<() => void>();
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

  let router: AnyRouter | undefined;
  const page = renderInClinic(
    store,
    <ModuleRegistryContext.Provider value={registry}>
      <NotificationBell />
      <Outlet />
    </ModuleRegistryContext.Provider>,
    {
      me,
      path,
      services,
      watchFetchPolicy: 'cache-and-network',
      selectBranch: (branchId) => selectedBranches.push({ branchId, at: router!.state.location.href }),
    },
  );
  router = page.router!;

  return {
    client: page.client,
    router,
    selectedBranches,
    /** Pushes a live event as the service would send it. */
    emit: (item: NotificationFieldsFragment, unseenCount: number) =>
      store.publish('notificationEvents', { notification: item, unseenCount }),
    reconnect: () => reconnectListeners.forEach((listener) => listener()),
  };
}
