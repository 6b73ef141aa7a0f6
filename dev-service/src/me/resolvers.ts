import { serviceError } from '../errors.js';
import type { QueryResolvers, Resolvers } from '../generated/graphql.js';
import { MeStore } from './store.js';

const me: QueryResolvers['me'] = (_, __, context) => {
  const { userId } = context.viewer();
  const store = new MeStore(context.services.db);
  const row = store.user(userId);
  if (!row) throw serviceError('UNAUTHENTICATED');
  const permissions = store.permissions(row.groupId);
  const group = { id: row.groupId, name: row.groupName, nameAr: row.groupNameAr, hideDashboardDates: row.hideDashboardDates === 1 };
  return {
    companyId: row.companyId,
    user: {
      id: row.userId,
      name: row.userName,
      nameAr: row.userNameAr,
      username: row.username,
      email: row.email,
      isOwner: row.isOwner === 1,
      hideAnalytics: row.hideAnalytics === 1,
    },
    company: {
      id: row.companyId,
      name: row.companyName,
      loginName: row.loginName,
      currency: row.currency,
      timeZone: row.timeZone,
      brandColor: row.brandColor,
      brandTextColor: row.brandTextColor,
    },
    group,
    permissions,
    branches: store.branches(userId),
    previewGroup: null,
    analyticsVisible: row.hideAnalytics === 0 && permissions.some((name) => name.startsWith('VIEW_ANALYTICS')),
    messagingAvailable: row.messagingAvailable === 1,
  };
};

export const meResolvers: Pick<Resolvers, 'Query'> = {
  Query: { me },
};
