import { textParam } from '../foundation/notifications/notification';
import { at } from '../foundation/notifications/targetRules';
import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';
import { taskEvents } from './taskEvents';

/** What tasks add around every screen: their live events, where a task notification leads, the record's tab. */
const tasksWorkspace: WorkspaceContribution = {
  liveHandlers: [taskEvents as never],
  notificationTargets: {
    Task: {
      resolve: (params) => {
        const id = textParam(params, 'taskId');
        return id === null ? null : at('/tasks', { task: id });
      },
    },
  },
  recordTabs: [{ id: 'tasks', order: 230, anyOf: 'always' }],
};

export default tasksWorkspace;
