import { hasAnyOf, type Granted } from '../../../foundation/shell/access/accessLevel';
import type { PermissionName } from '../../../src/gql/contract';
import type { TimelineKind } from '../../../src/gql/graphql';

/** Timeline kinds in display order with the permissions of which one lets the user see them. */
const KIND_PERMISSIONS: readonly (readonly [TimelineKind, readonly PermissionName[]])[] = [
  ['APPOINTMENT', ['VIEW_TIMELINE_APPOINTMENT']],
  ['OPERATION', ['VIEW_TIMELINE_OPERATION']],
  ['NOTE', ['VIEW_TIMELINE_NOTE']],
  ['FORM', ['VIEW_TIMELINE_PATIENT_FORM']],
  ['PRESCRIPTION', ['VIEW_TIMELINE_PRESCRIPTION']],
  ['ENCOUNTER', ['VIEW_PATIENTS_CLINICAL', 'VIEW_CLINICAL', 'VIEW_CREATED_PATIENTS_CLINICAL', 'VIEW_CREATED_CLINICAL']],
  ['INVOICE', ['VIEW_TIMELINE_INVOICE']],
  ['PAYMENT', ['VIEW_TIMELINE_PAYMENT']],
  ['QUOTATION', ['VIEW_TIMELINE_QUOTATION']],
];

/** The timeline kinds the user may see. */
export function timelineKindsFor(granted: Granted): TimelineKind[] {
  return KIND_PERMISSIONS.filter(([, anyOf]) => hasAnyOf(granted, anyOf)).map(([kind]) => kind);
}
