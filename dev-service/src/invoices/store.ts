import type { Db } from '../db/database.js';
import type { PageRequest } from '../lists/paging.js';
import { scopeCondition, scopeParameters, type ViewScope } from '../access/viewScope.js';
import type { InvoiceSearch } from './invoiceSearch.js';

export interface InvoiceRow {
  id: string;
  number: number;
  issuedAt: string;
  patientId: string;
  branchId: string;
  branchName: string;
}

/** The SQL behind the invoice list. Every value travels as a bound parameter. */
export class InvoiceStore {
  constructor(private readonly db: Db) {}

  list(scope: ViewScope, search: InvoiceSearch, page: PageRequest): { rows: InvoiceRow[]; total: number } {
    const conditions = [scopeCondition('i', scope)];
    const parameters: Record<string, unknown> = scopeParameters(scope);
    const order: string[] = [];
    if (search.kind === 'number') {
      conditions.push("CAST(i.number AS TEXT) LIKE @numberPrefix || '%'");
      parameters.numberPrefix = search.digits;
      order.push('i.number = @exactNumber DESC');
    } else if (search.kind === 'patient') {
      search.terms.forEach((term, index) => {
        conditions.push(`instr(p.search_text, @term${index}) > 0`);
        parameters[`term${index}`] = term;
      });
    }
    order.push('i.number DESC');
    const from = 'FROM invoices i JOIN patients p ON p.id = i.patient_id JOIN branches b ON b.id = i.branch_id';
    const where = conditions.join(' AND ');
    const total = (this.db.prepare(`SELECT COUNT(*) AS n ${from} WHERE ${where}`).get(parameters) as { n: number }).n;
    if (search.kind === 'number') parameters.exactNumber = Number(search.digits);
    const rows = this.db
      .prepare(
        `SELECT i.id, i.number, i.issued_at AS issuedAt, i.patient_id AS patientId, b.id AS branchId,
                b.name AS branchName
         ${from} WHERE ${where} ORDER BY ${order.join(', ')} LIMIT @limit OFFSET @offset`,
      )
      .all({ ...parameters, limit: page.pageSize, offset: page.offset }) as InvoiceRow[];
    return { rows, total };
  }
}
