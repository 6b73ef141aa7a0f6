import type { Statement } from 'better-sqlite3';
import type { Db } from './database.js';

const made = new WeakMap<Db, Map<string, Statement>>();

/**
 * The statement for this SQL on this database, prepared the first time a store asks for it and kept for the life of
 * the database. For fixed SQL only (constants may be joined in): text built from a request would grow the cache
 * without end, so list queries with a filter of the caller's choosing prepare their own.
 */
export function prepared<P extends unknown[] | object = unknown[], R = unknown>(db: Db, sql: string): Statement<P, R> {
  let statements = made.get(db);
  if (!statements) {
    statements = new Map();
    made.set(db, statements);
  }
  let statement = statements.get(sql);
  if (!statement) {
    statement = db.prepare(sql);
    statements.set(sql, statement);
  }
  return statement as Statement<P, R>;
}
