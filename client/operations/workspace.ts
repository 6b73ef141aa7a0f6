import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';

/** What treatments add around every screen: the record's tab and their timeline entries. */
const operationsWorkspace: WorkspaceContribution = {
  recordTabs: [{ id: 'operations', order: 30, anyOf: ['VIEW_PATIENTS_HISTORY'] }],
  timelineKinds: [{ kind: 'OPERATION', order: 20, anyOf: ['VIEW_TIMELINE_OPERATION'] }],
};

export default operationsWorkspace;
