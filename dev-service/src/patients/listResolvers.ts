import type { RequestContext } from '../context.js';
import { pageRequest, type Page } from '../lists/paging.js';
import { clinicToday } from '../clinic/calendar.js';
import { patientQuery, type PatientFilterInput } from './filter.js';
import { patientScope, visiblePatient } from './access.js';
import type { PatientRecordRow } from './row.js';
import { patientStore, type PatientSortField, type SortDirection } from './store.js';

interface PatientsArgs {
  filter?: PatientFilterInput | null;
  sort?: { field: PatientSortField; direction?: SortDirection | null } | null;
  page?: { page?: number | null; pageSize?: number | null } | null;
}

function patients(_: unknown, args: PatientsArgs, context: RequestContext): Page<PatientRecordRow> {
  const { db, clock } = context.services;
  const scope = patientScope(context.caller());
  const page = pageRequest(args.page);
  const query = patientQuery(args.filter, clinicToday(db, clock, scope.companyId));
  const sort = args.sort ? { field: args.sort.field, direction: args.sort.direction ?? 'ASC' } : null;
  const { rows, total } = patientStore(db).list(scope, query, sort, page);
  return { items: rows, total, page: page.page, pageSize: page.pageSize };
}

function patient(_: unknown, args: { id: string }, context: RequestContext): PatientRecordRow {
  return visiblePatient(context.services.db, context.caller(), args.id);
}

export const patientListResolvers = {
  Query: { patients, patient },
};
