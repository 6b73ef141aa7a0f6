import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';

/** What clinical records add around every screen: their tabs on the patient's record and their timeline entries. */
const clinicalWorkspace: WorkspaceContribution = {
  recordTabs: [
    { id: 'chart', order: 20, anyOf: ['VIEW_CONDITIONS'] },
    // Someone who sees only the clinical records they created gets encounters on the timeline, not this tab.
    { id: 'encounters', order: 50, anyOf: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL'], exact: true },
    { id: 'clinical', order: 60, anyOf: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL'] },
    { id: 'medical', order: 70, anyOf: ['VIEW_PATIENTS_MEDICAL', 'VIEW_MEDICAL'] },
    { id: 'perio', order: 80, anyOf: ['VIEW_CONDITIONS'] },
    { id: 'notes', order: 90, anyOf: ['VIEW_PATIENTS_HISTORY', 'VIEW_TIMELINE_NOTE'] },
    { id: 'xrays', order: 100, anyOf: ['VIEW_PATIENTS_XRAYS'] },
    { id: 'prescriptions', order: 110, anyOf: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL', 'VIEW_TIMELINE_PRESCRIPTION'] },
  ],
  timelineKinds: [
    { kind: 'NOTE', order: 30, anyOf: ['VIEW_TIMELINE_NOTE'] },
    { kind: 'PRESCRIPTION', order: 50, anyOf: ['VIEW_TIMELINE_PRESCRIPTION'] },
    {
      kind: 'ENCOUNTER',
      order: 60,
      anyOf: ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL', 'VIEW_CREATED_PATIENTS_CLINICAL', 'VIEW_CREATED_CLINICAL'],
    },
  ],
};

export default clinicalWorkspace;
