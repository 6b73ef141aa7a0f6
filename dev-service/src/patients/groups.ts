import type { PatientGroupBy, QueryResolvers } from '../generated/graphql.js';
import { patientScope } from './access.js';
import { patientWhere } from './store.js';
import { clinicToday } from '../clinic/calendar.js';
import { patientQuery } from './filter.js';

// Per grouping: the key of each matching patient and where its label comes from. Patients without one form the group
// with a null key, whose label the client supplies.
const GROUPINGS: Record<PatientGroupBy, { join: string; key: string; label: string }> = {
  PRACTITIONER: { join: 'LEFT JOIN users g ON g.id = p.practitioner_id', key: 'g.id', label: 'g.name' },
  REFERRAL: { join: 'LEFT JOIN company_lists g ON g.id = p.referral_source_id', key: 'g.id', label: 'g.value' },
  TAG: {
    join: 'LEFT JOIN patient_tags pt ON pt.patient_id = p.id LEFT JOIN tags g ON g.id = pt.tag_id',
    key: 'g.id',
    label: 'g.name',
  },
};

/** Counts of the filtered patients per practitioner, referral source or tag; largest first, the null key last. */
export const patientGroups: QueryResolvers['patientGroups'] = (_, args, context) => {
  const { db, clock } = context.services;
  const scope = patientScope(context.caller());
  const where = patientWhere(scope, patientQuery(args.filter, clinicToday(db, clock, scope.companyId)));
  const grouping = GROUPINGS[args.by];
  const rows = db
    .prepare(
      `SELECT ${grouping.key} AS key, ${grouping.label} AS label, COUNT(DISTINCT p.id) AS count
       FROM patients p ${grouping.join}
       WHERE ${where.sql}
       GROUP BY ${grouping.key}
       ORDER BY ${grouping.key} IS NULL, count DESC, label COLLATE NOCASE, key`,
    )
    .all(where.parameters) as { key: string | null; label: string | null; count: number }[];
  return rows.map((row) => ({ key: row.key, label: row.label ?? '', count: row.count }));
};
