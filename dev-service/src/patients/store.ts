import type { Db } from '../db/database.js';
import type { PageRequest } from '../lists/paging.js';
import { scopeCondition, scopeParameters, type ViewScope } from '../lists/viewScope.js';
import { PATIENT_ROW_SELECT, type PatientRecordRow } from './patientRow.js';

export type PatientSortField = 'NAME' | 'FILE_NUMBER' | 'CREATED_AT';

export interface PatientQuery {
  branchId: string | null;
  /** Normalised words; each must occur in the search text. */
  terms: string[];
  sort: { field: PatientSortField; direction: 'ASC' | 'DESC' } | null;
}

const joined = (first: string, last: string) => `trim(coalesce(${first}, '') || ' ' || coalesce(${last}, ''))`;

/** The Arabic-script name when there is one, else the Latin-script one. */
const DISPLAY_NAME = `CASE WHEN ${joined('p.first_name', 'p.last_name')} <> '' THEN ${joined('p.first_name', 'p.last_name')}
  ELSE ${joined('p.first_name_en', 'p.last_name_en')} END`;

const SORT_COLUMNS: Record<PatientSortField, string> = {
  NAME: `${DISPLAY_NAME} COLLATE NOCASE`,
  FILE_NUMBER: 'p.file_number',
  CREATED_AT: 'p.created_at',
};

/** The SQL behind the patient list. Every value travels as a bound parameter. */
export class PatientStore {
  constructor(private readonly db: Db) {}

  list(scope: ViewScope, query: PatientQuery, page: PageRequest): { rows: PatientRecordRow[]; total: number } {
    const conditions = [scopeCondition('p', scope), 'p.deleted_at IS NULL'];
    const parameters: Record<string, unknown> = scopeParameters(scope);
    if (query.branchId !== null) {
      conditions.push('p.branch_id = @branchId');
      parameters.branchId = query.branchId;
    }
    query.terms.forEach((term, index) => {
      conditions.push(`instr(p.search_text, @term${index}) > 0`);
      parameters[`term${index}`] = term;
    });
    const where = conditions.join(' AND ');
    const total = (this.db.prepare(`SELECT COUNT(*) AS n FROM patients p WHERE ${where}`).get(parameters) as { n: number }).n;

    const order: string[] = [];
    if (query.sort) {
      order.push(`${SORT_COLUMNS[query.sort.field]} ${query.sort.direction}`, `p.id ${query.sort.direction}`);
    } else {
      // A search for one number puts the patient with exactly that file number first.
      if (query.terms.length === 1 && /^\d{1,15}$/.test(query.terms[0])) {
        order.push('p.file_number = @exactFileNumber DESC');
        parameters.exactFileNumber = Number(query.terms[0]);
      }
      order.push('p.created_at DESC', 'p.id DESC');
    }
    const rows = this.db
      .prepare(
        `${PATIENT_ROW_SELECT} WHERE ${where}
         ORDER BY ${order.join(', ')} LIMIT @limit OFFSET @offset`,
      )
      .all({ ...parameters, limit: page.pageSize, offset: page.offset }) as PatientRecordRow[];
    return { rows, total };
  }

}
