import type { RequestContext } from '../context.js';
import { pageRequest, type Page } from '../lists/paging.js';
import { viewScope } from '../lists/viewScope.js';
import { visiblePatient } from './patientAccess.js';
import type { PatientRecordRow } from './patientRow.js';
import { patientSearchTerms } from './searchText.js';
import { PatientStore, type PatientSortField } from './store.js';

interface PatientsArgs {
  filter?: { branchId?: string | null; search?: string | null } | null;
  sort?: { field: PatientSortField; direction?: 'ASC' | 'DESC' | null } | null;
  page?: { page?: number | null; pageSize?: number | null } | null;
}

function patients(_: unknown, args: PatientsArgs, context: RequestContext): Page<PatientRecordRow> {
  const { userId } = context.viewer();
  const { db } = context.services;
  const scope = viewScope(db, userId, 'VIEW_PATIENTS_DETAILS', 'VIEW_CREATED_PATIENTS_DETAILS');
  const page = pageRequest(args.page);
  const { rows, total } = new PatientStore(db).list(
    scope,
    {
      branchId: args.filter?.branchId ?? null,
      terms: patientSearchTerms(args.filter?.search),
      sort: args.sort ? { field: args.sort.field, direction: args.sort.direction ?? 'ASC' } : null,
    },
    page,
  );
  return { items: rows, total, page: page.page, pageSize: page.pageSize };
}

function patient(_: unknown, args: { id: string }, context: RequestContext): PatientRecordRow {
  return visiblePatient(context.services.db, context.viewer().userId, args.id);
}

export const patientResolvers = {
  Query: { patients, patient },
};
