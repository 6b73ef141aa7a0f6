import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';

/** What labs add around every screen: the record's lab orders tab. */
const labsWorkspace: WorkspaceContribution = {
  recordTabs: [{ id: 'labOrders', order: 160, anyOf: ['VIEW_LAB'] }],
};

export default labsWorkspace;
