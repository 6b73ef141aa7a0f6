import type { BranchEventHandler } from '../foundation/live/branchEvents';
import type { TaskEventsSubscription } from '../src/gql/graphql';
import { TaskEventsDocument } from '../src/gql/graphql';
import { taskKeys } from './taskKeys';

/** Any change to the branch's tasks drops every task query; the screens showing them read them again. */
export const taskEvents: BranchEventHandler<TaskEventsSubscription> = {
  name: 'task',
  document: TaskEventsDocument,
  enabled: () => true,
  onEvent: (_, { invalidateSoon }) => invalidateSoon(taskKeys.all),
  onReconnected: ({ invalidateSoon }) => invalidateSoon(taskKeys.all),
};
