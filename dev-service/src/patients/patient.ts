import type { PatientRow } from './store.js';

/** A patient row in its GraphQL shape. */
export function patientFromRow(row: PatientRow) {
  return {
    id: row.id,
    displayName: row.displayName,
    firstName: row.firstName,
    lastName: row.lastName,
    firstNameEn: row.firstNameEn,
    lastNameEn: row.lastNameEn,
    fileNumber: row.fileNumber,
    phone1: row.phone1,
    gender: row.gender,
    isPending: row.isPending === 1,
    isDisabled: row.isDisabled === 1,
    createdAt: row.createdAt,
    branch: { id: row.branchId, name: row.branchName },
  };
}
