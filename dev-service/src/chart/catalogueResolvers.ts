import type { Resolvers } from '../generated/graphql.js';
import { conditionGroups, copyGlobalCondition, globalConditions } from './catalogue.js';
import { invalid, LIMITS } from './chartInput.js';

export const catalogueResolvers: Pick<Resolvers, 'Query' | 'Mutation'> = {
  Query: {
    conditionGroups: (_, __, context) => {
      const caller = context.caller();
      const { db } = context.services;
      caller.require('VIEW_CONDITIONS');
      return conditionGroups(db, caller.companyId);
    },
    globalConditions: (_, args, context) => {
      const caller = context.caller();
      const { db } = context.services;
      caller.require('ADD_NEW_CONDITION_ITEM');
      if ((args.search?.length ?? 0) > LIMITS.search) throw invalid('search');
      return globalConditions(db, caller.companyId, args.search ?? null);
    },
  },
  Mutation: {
    addGlobalCondition: (_, args, context) => {
      const caller = context.caller();
      const { db } = context.services;
      caller.require('ADD_NEW_CONDITION_ITEM');
      return copyGlobalCondition(db, caller.companyId, args.globalConditionId, args.groupId);
    },
  },
};
