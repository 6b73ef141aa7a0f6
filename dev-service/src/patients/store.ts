import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';
import { prepared } from '../db/statements.js';
import type { ListEntry } from '../clinic/store.js';
import type { PageRequest } from '../lists/paging.js';
import { scopeCondition, scopeParameters, type ViewScope } from '../access/viewScope.js';
import type { PatientRecordRow } from './row.js';
import type { FamilyRelation, RegistrationLinkKind } from '../generated/graphql.js';

export type PatientSortField = 'NAME' | 'FILE_NUMBER' | 'CREATED_AT' | 'LAST_VISIT' | 'NEXT_VISIT' | 'DUE_DATE';
export type SortDirection = 'ASC' | 'DESC';

/** A checked patient filter: every value is already validated and normalised. */
export interface PatientQuery {
  branchId: string | null;
  /** Normalised words; each must occur in the search text. */
  terms: string[];
  /** The patient must carry every one of these tags. */
  tagIds: string[];
  gender: 'MALE' | 'FEMALE' | null;
  temporary: boolean;
  practitionerId: string | null;
  referralSourceId: string | null;
  status: 'DISABLED' | 'PENDING' | null;
  /** Recall date range, inclusive (yyyy-MM-dd). */
  dueFrom: string | null;
  dueTo: string | null;
  /** Registration range, inclusive, as stored instants. */
  createdFrom: string | null;
  createdTo: string | null;
  /** Birthdays as month × 100 + day; null when there is no birthday filter. */
  birthdays: number[] | null;
}

export const EMPTY_PATIENT_QUERY: PatientQuery = {
  branchId: null,
  terms: [],
  tagIds: [],
  gender: null,
  temporary: false,
  practitionerId: null,
  referralSourceId: null,
  status: null,
  dueFrom: null,
  dueTo: null,
  createdFrom: null,
  createdTo: null,
  birthdays: null,
};

const joined = (first: string, last: string) => `trim(coalesce(${first}, '') || ' ' || coalesce(${last}, ''))`;

/** The Arabic-script name when there is one, else the Latin-script one. */
const DISPLAY_NAME = `CASE WHEN ${joined('p.first_name', 'p.last_name')} <> '' THEN ${joined('p.first_name', 'p.last_name')}
  ELSE ${joined('p.first_name_en', 'p.last_name_en')} END`;

// A sort key, whether it has an absent value that must go last whichever the direction, and the tie-break that
// keeps pages stable. The tie-break follows the row order inside the sort indexes (version 12), so that a first page
// is read from the index without sorting a whole group of equal keys (most patients have no next visit, say).
interface SortColumn {
  key: string;
  absent: string | null;
  tie: (direction: SortDirection) => string;
}

const rowOrder = (direction: SortDirection) => `p.rowid ${direction}`;

const SORT_COLUMNS: Record<PatientSortField, SortColumn> = {
  NAME: { key: `${DISPLAY_NAME} COLLATE NOCASE`, absent: null, tie: rowOrder },
  // File number 0 means "none yet": those rows go last like absent values.
  FILE_NUMBER: { key: 'p.file_number', absent: 'p.file_number = 0', tie: rowOrder },
  CREATED_AT: { key: 'p.created_at', absent: null, tie: (direction) => `p.id ${direction}` },
  // Its index holds the latest visit first, the way the list is mostly sorted by it.
  LAST_VISIT: { key: 'p.last_appointment_at', absent: 'p.last_appointment_at IS NULL', tie: () => 'p.rowid ASC' },
  NEXT_VISIT: { key: 'p.next_appointment_at', absent: 'p.next_appointment_at IS NULL', tie: rowOrder },
  DUE_DATE: { key: 'p.due_date', absent: 'p.due_date IS NULL', tie: rowOrder },
};

// Month and day of the birthday: the stored pair, or else the birth date's.
const BIRTHDAY_KEY = `(coalesce(p.birth_month, CAST(substr(p.birth_date, 6, 2) AS INTEGER)) * 100
  + coalesce(p.birth_day, CAST(substr(p.birth_date, 9, 2) AS INTEGER)))`;

export interface WhereClause {
  sql: string;
  parameters: Record<string, unknown>;
}

/** The WHERE clause (over alias `p`) of the patients a scope may see that match a query. Values are bound. */
export function patientWhere(scope: ViewScope, query: PatientQuery): WhereClause {
  const conditions = [scopeCondition('p', scope), 'p.deleted_at IS NULL'];
  const parameters: Record<string, unknown> = scopeParameters(scope);
  const bind = (name: string, value: unknown) => {
    parameters[name] = value;
    return `@${name}`;
  };
  if (query.branchId !== null) conditions.push(`p.branch_id = ${bind('branchId', query.branchId)}`);
  query.terms.forEach((term, index) => conditions.push(`instr(p.search_text, ${bind(`term${index}`, term)}) > 0`));
  query.tagIds.forEach((tagId, index) =>
    conditions.push(`EXISTS (SELECT 1 FROM patient_tags pt WHERE pt.patient_id = p.id AND pt.tag_id = ${bind(`tag${index}`, tagId)})`),
  );
  if (query.gender !== null) conditions.push(`p.gender = ${bind('gender', query.gender)}`);
  if (query.temporary) conditions.push('p.file_number = 0 AND p.is_pending = 0');
  if (query.practitionerId !== null) conditions.push(`p.practitioner_id = ${bind('practitionerId', query.practitionerId)}`);
  if (query.referralSourceId !== null) {
    conditions.push(`p.referral_source_id = ${bind('referralSourceId', query.referralSourceId)}`);
  }
  if (query.status === 'DISABLED') conditions.push('p.is_disabled = 1');
  else if (query.status === 'PENDING') conditions.push('p.is_pending = 1 AND p.is_disabled = 0');
  if (query.dueFrom !== null) conditions.push(`p.due_date >= ${bind('dueFrom', query.dueFrom)}`);
  if (query.dueTo !== null) conditions.push(`p.due_date <= ${bind('dueTo', query.dueTo)}`);
  if (query.createdFrom !== null) conditions.push(`p.created_at >= ${bind('createdFrom', query.createdFrom)}`);
  if (query.createdTo !== null) conditions.push(`p.created_at <= ${bind('createdTo', query.createdTo)}`);
  if (query.birthdays !== null) {
    const days = query.birthdays.map((day, index) => bind(`birthday${index}`, day));
    conditions.push(days.length > 0 ? `${BIRTHDAY_KEY} IN (${days.join(', ')})` : '0');
  }
  return { sql: conditions.join(' AND '), parameters };
}

// A search that matches few patients is cheaper to read through the search index and sort afterwards than by
// walking the whole list in its order until a page is full.
const FEW_MATCHES = 2000;

export interface PatientSort {
  field: PatientSortField;
  direction: SortDirection;
}


export interface FamilyRow {
  id: string;
  company_id: string;
  patient_id: string;
  relative_id: string;
  relation: FamilyRelation;
  is_primary: number;
}

export interface SelfRegistrationRow {
  registered_at: string;
  link_kind: RegistrationLinkKind | null;
  link_name: string | null;
  appointment_id: string | null;
}

export interface NewFamilyLink {
  id: string;
  companyId: string;
  patientId: string;
  relativeId: string;
  relation: FamilyRelation;
  isPrimary: boolean;
  createdBy: string;
  at: string;
}

/**
 * The SQL of the patients domain outside the writer: the patient list, what a patient row refers to, family links
 * and self-registrations. Fixed statements are prepared once per database; every value travels as a bound parameter.
 */
export class PatientStore {
  constructor(private readonly db: Db) {}

  list(scope: ViewScope, query: PatientQuery, sort: PatientSort | null, page: PageRequest): { rows: PatientRecordRow[]; total: number } {
    const where = patientWhere(scope, query);
    const parameters = { ...where.parameters };
    const total = (this.db.prepare(`SELECT COUNT(*) AS n FROM patients p WHERE ${where.sql}`).get(parameters) as { n: number }).n;

    const order: string[] = [];
    if (sort) {
      const column = SORT_COLUMNS[sort.field];
      if (column.absent) order.push(`${column.absent} ASC`);
      order.push(`${column.key} ${sort.direction}`, column.tie(sort.direction));
    } else {
      // A search for one number puts the patient with exactly that file number first.
      if (query.terms.length === 1 && /^\d{1,15}$/.test(query.terms[0])) {
        order.push('p.file_number = @exactFileNumber DESC');
        parameters.exactFileNumber = Number(query.terms[0]);
      }
      order.push('p.created_at DESC', 'p.id DESC');
    }
    const source = query.terms.length > 0 && total <= FEW_MATCHES ? 'patients p INDEXED BY patients_search' : 'patients p';
    // The shared patient row select (PATIENT_ROW_SELECT), over the chosen source.
    const rows = this.db
      .prepare(
        `SELECT p.*, b.name AS branch_name FROM ${source} JOIN branches b ON b.id = p.branch_id WHERE ${where.sql}
         ORDER BY ${order.join(', ')} LIMIT @limit OFFSET @offset`,
      )
      .all({ ...parameters, limit: page.pageSize, offset: page.offset }) as PatientRecordRow[];
    return { rows, total };
  }

  staffMember(id: string): { id: string; name: string } | null {
    return prepared<[string], { id: string; name: string }>(this.db, 'SELECT id, name FROM users WHERE id = ?').get(id) ?? null;
  }

  referralSource(id: string): ListEntry | null {
    return prepared<[string], ListEntry>(this.db, 'SELECT id, value, kind, color, position AS "order" FROM company_lists WHERE id = ?').get(id) ?? null;
  }

  priceList(id: string): { id: string; name: string } | null {
    return prepared<[string], { id: string; name: string }>(this.db, 'SELECT id, name FROM price_lists WHERE id = ?').get(id) ?? null;
  }

  tags(patientId: string): { id: string; name: string; color: string }[] {
    return prepared<[string], { id: string; name: string; color: string }>(
      this.db,
      `SELECT t.id, t.name, t.color FROM patient_tags pt JOIN tags t ON t.id = pt.tag_id
       WHERE pt.patient_id = ? ORDER BY t.position, t.name`,
    ).all(patientId);
  }

  selfRegistration(patientId: string): SelfRegistrationRow | null {
    return prepared<[string], SelfRegistrationRow>(this.db, 'SELECT * FROM patient_self_registrations WHERE patient_id = ?').get(patientId) ?? null;
  }

  /** The links the patient made and the links made to the patient, oldest first. */
  familyOf(patientId: string): FamilyRow[] {
    return prepared<[string, string], FamilyRow>(
      this.db,
      'SELECT * FROM patient_family WHERE patient_id = ? OR relative_id = ? ORDER BY created_at, id',
    ).all(patientId, patientId);
  }

  familyLink(id: string, companyId: string): FamilyRow | null {
    return prepared<[string, string], FamilyRow>(this.db, 'SELECT * FROM patient_family WHERE id = ? AND company_id = ?').get(id, companyId) ?? null;
  }

  /** Whether the two patients are linked already, from either side. */
  linked(a: string, b: string): boolean {
    return (
      prepared<{ a: string; b: string }>(
        this.db,
        `SELECT 1 FROM patient_family
         WHERE (patient_id = @a AND relative_id = @b) OR (patient_id = @b AND relative_id = @a)`,
      ).get({ a, b }) !== undefined
    );
  }

  addFamilyLink(link: NewFamilyLink): void {
    prepared(
      this.db,
      `INSERT INTO patient_family (id, company_id, patient_id, relative_id, relation, is_primary, created_by, created_at)
       VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
    ).run(link.id, link.companyId, link.patientId, link.relativeId, link.relation, link.isPrimary ? 1 : 0, link.createdBy, link.at);
  }

  removeFamilyLink(id: string): void {
    prepared(this.db, 'DELETE FROM patient_family WHERE id = ?').run(id);
  }
}

/** The patients store of a database, made once. */
export const patientStore = perDatabase((db) => new PatientStore(db));
