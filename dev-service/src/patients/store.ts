import type { Db } from '../db/database.js';
import type { PageRequest } from '../lists/paging.js';
import { scopeCondition, scopeParameters, type ViewScope } from '../lists/viewScope.js';

export interface PatientRow {
  id: string;
  displayName: string;
  firstName: string | null;
  lastName: string | null;
  firstNameEn: string | null;
  lastNameEn: string | null;
  fileNumber: number;
  phone1: string | null;
  gender: 'MALE' | 'FEMALE' | null;
  isPending: number;
  isDisabled: number;
  createdAt: string;
  branchId: string;
  branchName: string;
}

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

const COLUMNS = `p.id, ${DISPLAY_NAME} AS displayName, p.first_name AS firstName, p.last_name AS lastName,
  p.first_name_en AS firstNameEn, p.last_name_en AS lastNameEn, p.file_number AS fileNumber, p.phone1, p.gender,
  p.is_pending AS isPending, p.is_disabled AS isDisabled, p.created_at AS createdAt, b.id AS branchId,
  b.name AS branchName`;

const SORT_COLUMNS: Record<PatientSortField, string> = {
  NAME: 'displayName COLLATE NOCASE',
  FILE_NUMBER: 'p.file_number',
  CREATED_AT: 'p.created_at',
};

/** The SQL behind the patient list. Every value travels as a bound parameter. */
export class PatientStore {
  constructor(private readonly db: Db) {}

  list(scope: ViewScope, query: PatientQuery, page: PageRequest): { rows: PatientRow[]; total: number } {
    const conditions = [scopeCondition('p', scope)];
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
        `SELECT ${COLUMNS} FROM patients p JOIN branches b ON b.id = p.branch_id WHERE ${where}
         ORDER BY ${order.join(', ')} LIMIT @limit OFFSET @offset`,
      )
      .all({ ...parameters, limit: page.pageSize, offset: page.offset }) as PatientRow[];
    return { rows, total };
  }

  byId(id: string): PatientRow | null {
    const row = this.db
      .prepare(`SELECT ${COLUMNS} FROM patients p JOIN branches b ON b.id = p.branch_id WHERE p.id = ?`)
      .get(id) as PatientRow | undefined;
    return row ?? null;
  }
}
