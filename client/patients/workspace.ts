import { textParam } from '../foundation/notifications/notification';
import { at, byId, isLocalDate, type NotificationRule } from '../foundation/notifications/targetRules';
import { hasAnyOf } from '../foundation/shell/access/accessLevel';
import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';
import { paletteSearch } from '../foundation/workspace/palette/paletteContribution';
import { NEW_PATIENT_SHORTCUT } from '../foundation/workspace/shortcuts/shortcutTable';
import { PatientResult } from './palette/PatientResult';
import { usePalettePatients } from './palette/usePalettePatients';

function patientAddress(patientId: string): string {
  return `/patients/${encodeURIComponent(patientId)}`;
}

/** A record of the patient, opened on its tab: both ids must be there. */
function patientRecord(tab: string, recordParam: string): NotificationRule['resolve'] {
  return (params) => {
    const patientId = textParam(params, 'patientId');
    const record = textParam(params, recordParam);
    return patientId === null || record === null ? null : at(patientAddress(patientId), { tab, record });
  };
}

/** What patients add around every screen: registering and finding patients, their notifications, record tabs, timeline. */
const patientsWorkspace: WorkspaceContribution = {
  paletteCommands: [
    {
      id: 'action:new-patient',
      labelKey: 'search.newPatient',
      order: 10,
      shortcut: NEW_PATIENT_SHORTCUT,
      offered: ({ granted }) => hasAnyOf(granted, ['ADD_NEW_PATIENT', 'ADD_PATIENTS_DETAILS']),
      leadsTo: () => '/patients/new',
    },
  ],
  paletteSearches: [
    paletteSearch({
      id: 'patients',
      order: 10,
      headingKey: 'search.patients',
      searchingKey: 'search.searchingPatients',
      nothingKey: 'search.noPatients',
      useResults: usePalettePatients,
      Result: PatientResult,
    }),
  ],
  notificationTargets: {
    Operation: { anyOf: 'VIEW_PATIENTS_DETAILS', resolve: patientRecord('operations', 'operationId') },
    FormInstance: { anyOf: 'VIEW_PATIENTS_DETAILS', resolve: patientRecord('forms', 'formInstanceId') },
    Patient: {
      anyOf: 'VIEW_PATIENTS_DETAILS',
      resolve: (params, subject, context) =>
        subject.titleKey === 'notifications.medicalSubmitted'
          ? patientRecord('medical', 'submissionId')(params, subject, context)
          : byId(patientAddress, 'patientId')(params, subject, context),
    },
    RecallDigest: {
      anyOf: 'VIEW_PATIENTS_REMINDER',
      resolve: (params) => {
        const branchId = textParam(params, 'branchId');
        const localDate = textParam(params, 'localDate');
        if (branchId === null || localDate === null || !isLocalDate(localDate)) return null;
        return at('/patients', { list: 'remind', branch: branchId, dueTo: localDate }, branchId);
      },
    },
  },
  recordTabs: [
    { id: 'overview', order: 10, anyOf: 'always', pinned: true },
    { id: 'forms', order: 120, anyOf: ['VIEW_FREE_FORMS'] },
    { id: 'files', order: 170, anyOf: ['VIEW_PATIENTS_FILES', 'VIEW_FILES'] },
    { id: 'timeline', order: 180, anyOf: 'timeline' },
    { id: 'links', order: 200, anyOf: ['VIEW_PATIENTS_DETAILS'] },
    { id: 'family', order: 210, anyOf: 'always' },
    { id: 'logs', order: 220, anyOf: ['VIEW_PATIENTS_DETAILS_LOGS'] },
    { id: 'recalls', order: 240, anyOf: ['VIEW_PATIENTS_REMINDER'] },
  ],
  timelineKinds: [{ kind: 'FORM', order: 40, anyOf: ['VIEW_TIMELINE_PATIENT_FORM'] }],
};

export default patientsWorkspace;
