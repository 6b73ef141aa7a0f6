import type { RequestContext } from '../context.js';
import { conditionGroups, copyGlobalCondition, globalConditions } from './catalogue.js';
import { chartCaller, requireAny } from './chartAccess.js';
import { invalid, LIMITS } from './chartInput.js';

export const catalogueResolvers = {
  Query: {
    conditionGroups: (_: unknown, __: unknown, context: RequestContext) => {
      const caller = chartCaller(context);
      requireAny(caller, 'VIEW_CONDITIONS');
      return conditionGroups(caller.db, caller.companyId);
    },
    globalConditions: (_: unknown, args: { search?: string | null }, context: RequestContext) => {
      const caller = chartCaller(context);
      requireAny(caller, 'ADD_NEW_CONDITION_ITEM');
      if ((args.search?.length ?? 0) > LIMITS.search) throw invalid('search');
      return globalConditions(caller.db, caller.companyId, args.search ?? null);
    },
  },
  Mutation: {
    addGlobalCondition: (_: unknown, args: { globalConditionId: string; groupId: string }, context: RequestContext) => {
      const caller = chartCaller(context);
      requireAny(caller, 'ADD_NEW_CONDITION_ITEM');
      return copyGlobalCondition(caller.db, caller.companyId, args.globalConditionId, args.groupId);
    },
  },
};
