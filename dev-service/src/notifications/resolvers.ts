import { GraphQLScalarType, Kind, valueFromASTUntyped } from 'graphql';
import type { RequestContext } from '../context.js';
import { serviceError } from '../errors.js';
import { pageRequest } from '../lists/paging.js';
import type { NotificationCategory } from './categories.js';
import { NotificationStore, type NotificationSetting } from './store.js';

const JSONScalar = new GraphQLScalarType({
  name: 'JSON',
  serialize: (value) => value,
  parseValue: (value) => value,
  parseLiteral: (ast, variables) => (ast.kind === Kind.NULL ? null : valueFromASTUntyped(ast, variables)),
});

function store(context: RequestContext): NotificationStore {
  return new NotificationStore(context.services.db, context.caller().userId);
}

interface NotificationsArgs {
  filter?: { category?: NotificationCategory | null; unseenOnly?: boolean | null } | null;
  page?: { page?: number | null; pageSize?: number | null } | null;
}

/** Push needs the in-app notification; each category once. */
export function settingsProblem(settings: NotificationSetting[]): string | null {
  const seen = new Set<string>();
  for (const [index, row] of settings.entries()) {
    if (row.push && !row.inApp) return `settings.${index}.push`;
    if (seen.has(row.category)) return `settings.${index}.category`;
    seen.add(row.category);
  }
  return null;
}

export const notificationResolvers = {
  JSON: JSONScalar,
  Query: {
    notifications: (_: unknown, args: NotificationsArgs, context: RequestContext) => {
      const page = pageRequest(args.page);
      const { items, total } = store(context).list(args.filter ?? {}, page);
      return { items, total, page: page.page, pageSize: page.pageSize };
    },
    unseenNotificationCount: (_: unknown, __: unknown, context: RequestContext) => store(context).unseenCount(),
    notificationCounts: (_: unknown, __: unknown, context: RequestContext) => {
      const byCategory = store(context).unseenByCategory();
      return { total: byCategory.reduce((sum, row) => sum + row.unseen, 0), byCategory };
    },
    notificationSettings: (_: unknown, __: unknown, context: RequestContext) => store(context).settings(),
  },
  Mutation: {
    markNotificationsSeen: (_: unknown, args: { ids: string[] }, context: RequestContext) =>
      context.services.notifier.markSeen(context.caller().userId, { ids: args.ids }),
    markAllNotificationsSeen: (_: unknown, args: { category?: NotificationCategory | null }, context: RequestContext) =>
      context.services.notifier.markSeen(context.caller().userId, { category: args.category ?? null }),
    updateNotificationSettings: (_: unknown, args: { settings: NotificationSetting[] }, context: RequestContext) => {
      const problem = settingsProblem(args.settings);
      if (problem) throw serviceError('VALIDATION', { field: problem, fields: [problem] });
      const notifications = store(context);
      notifications.saveSettings(args.settings);
      const changed = new Set(args.settings.map((row) => row.category));
      return notifications.settings().filter((row) => changed.has(row.category));
    },
  },
};
