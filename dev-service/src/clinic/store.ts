import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';
import { prepared } from '../db/statements.js';
import type { CompanyListKind } from '../generated/contract.js';

/** An entry of one of the clinic's editable lists. */
export interface ListEntry {
  id: string;
  value: string;
  kind: CompanyListKind;
  color: string | null;
  order: number;
}

const LIST_ENTRY = 'SELECT id, value, kind, color, position AS "order" FROM company_lists';

export interface PriceList {
  id: string;
  name: string;
  branchIds: string[];
}

/** The clinic's own lists as screens pick from them: tags, editable lists and price lists. */
class ClinicStore {
  constructor(private readonly db: Db) {}

  tags(companyId: string): { id: string; name: string; color: string }[] {
    return prepared<[string], { id: string; name: string; color: string }>(
      this.db,
      'SELECT id, name, color FROM tags WHERE company_id = ? ORDER BY position, name',
    ).all(companyId);
  }

  lists(companyId: string, kind: CompanyListKind): ListEntry[] {
    return prepared<[string, string], ListEntry>(
      this.db,
      `${LIST_ENTRY} WHERE company_id = ? AND kind = ? ORDER BY position, id`,
    ).all(companyId, kind);
  }

  /** One entry of the clinic's lists, of the given kind when one is named. */
  listEntry(companyId: string, id: string, kind?: CompanyListKind): ListEntry | null {
    const entry = prepared<[string, string], ListEntry>(this.db, `${LIST_ENTRY} WHERE company_id = ? AND id = ?`).get(companyId, id);
    return entry && (!kind || entry.kind === kind) ? entry : null;
  }

  priceLists(companyId: string): PriceList[] {
    const lists = prepared<[string], { id: string; name: string }>(
      this.db,
      'SELECT id, name FROM price_lists WHERE company_id = ? ORDER BY position, id',
    ).all(companyId);
    const branches = prepared<[string], { id: string }>(
      this.db,
      'SELECT branch_id AS id FROM price_list_branches WHERE price_list_id = ? ORDER BY branch_id',
    );
    return lists.map((list) => ({ ...list, branchIds: branches.all(list.id).map((row) => row.id) }));
  }
}

/** The clinic store of a database, made once. */
export const clinicStore = perDatabase((db) => new ClinicStore(db));
