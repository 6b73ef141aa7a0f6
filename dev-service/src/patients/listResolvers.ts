import type { QueryResolvers, Resolvers } from '../generated/graphql.js';
import { pageRequest } from '../lists/paging.js';
import { clinicToday } from '../clinic/calendar.js';
import { patientQuery } from './filter.js';
import { patientScope, visiblePatient } from './access.js';
import { patientStore } from './store.js';

const patients: QueryResolvers['patients'] = (_, args, context) => {
  const { db, clock } = context.services;
  const scope = patientScope(context.caller());
  const page = pageRequest(args.page);
  const query = patientQuery(args.filter, clinicToday(db, clock, scope.companyId));
  const sort = args.sort ? { field: args.sort.field, direction: args.sort.direction ?? 'ASC' } : null;
  const { rows, total } = patientStore(db).list(scope, query, sort, page);
  return { items: rows, total, page: page.page, pageSize: page.pageSize };
};

const patient: QueryResolvers['patient'] = (_, args, context) => visiblePatient(context.services.db, context.caller(), args.id);

export const patientListResolvers: Pick<Resolvers, 'Query'> = {
  Query: { patients, patient },
};
