import type { RequestContext } from '../context.js';
import { conditionGroups, copyGlobalCondition, globalConditions } from './catalogue.js';
import { invalid, LIMITS } from './chartInput.js';

export const catalogueResolvers = {
  Query: {
    conditionGroups: (_: unknown, __: unknown, context: RequestContext) => {
      const caller = context.caller();
      const { db } = context.services;
      caller.require('VIEW_CONDITIONS');
      return conditionGroups(db, caller.companyId);
    },
    globalConditions: (_: unknown, args: { search?: string | null }, context: RequestContext) => {
      const caller = context.caller();
      const { db } = context.services;
      caller.require('ADD_NEW_CONDITION_ITEM');
      if ((args.search?.length ?? 0) > LIMITS.search) throw invalid('search');
      return globalConditions(db, caller.companyId, args.search ?? null);
    },
  },
  Mutation: {
    addGlobalCondition: (_: unknown, args: { globalConditionId: string; groupId: string }, context: RequestContext) => {
      const caller = context.caller();
      const { db } = context.services;
      caller.require('ADD_NEW_CONDITION_ITEM');
      return copyGlobalCondition(db, caller.companyId, args.globalConditionId, args.groupId);
    },
  },
};
