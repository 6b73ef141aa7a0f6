import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';

/** What messages add around every screen: the record's communications tab. */
const messagesWorkspace: WorkspaceContribution = {
  recordTabs: [{ id: 'communications', order: 190, anyOf: ['VIEW_SMS', 'VIEW_ADMIN_SMS'] }],
};

export default messagesWorkspace;
