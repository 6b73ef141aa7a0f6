import type { Db } from '../db/database.js';
import { perDatabase } from '../db/perDatabase.js';
import { prepared } from '../db/statements.js';

export interface PriceList {
  id: string;
  name: string;
  branchIds: string[];
}

/** The clinic's own lists as screens pick from them: tags, editable lists, price lists and the doctors of a branch. */
class ClinicStore {
  constructor(private readonly db: Db) {}

  tags(companyId: string): { id: string; name: string; color: string }[] {
    return prepared<[string], { id: string; name: string; color: string }>(
      this.db,
      'SELECT id, name, color FROM tags WHERE company_id = ? ORDER BY position, name',
    ).all(companyId);
  }

  lists(companyId: string, kind: string): { id: string; value: string }[] {
    return prepared<[string, string], { id: string; value: string }>(
      this.db,
      'SELECT id, value FROM company_lists WHERE company_id = ? AND kind = ? ORDER BY position, id',
    ).all(companyId, kind);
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

  /** Enabled users marked as doctors who work in the branch, by name. */
  doctorsOf(branchId: string): { id: string; name: string }[] {
    return prepared<[string], { id: string; name: string }>(
      this.db,
      `SELECT u.id, u.name FROM users u JOIN user_branches ub ON ub.user_id = u.id
       WHERE ub.branch_id = ? AND u.is_doctor = 1 AND u.disabled = 0
       ORDER BY u.name COLLATE NOCASE, u.id`,
    ).all(branchId);
  }
}

/** The clinic store of a database, made once. */
export const clinicStore = perDatabase((db) => new ClinicStore(db));
