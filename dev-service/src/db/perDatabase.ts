import type { Db } from './database.js';

/**
 * One instance per open database, made on first use. Domain stores are held this way so that each prepares its
 * statements once for the life of the database, and code that holds only the database can reach them.
 */
export function perDatabase<T>(create: (db: Db) => T): (db: Db) => T {
  const made = new WeakMap<Db, T>();
  return (db) => {
    let instance = made.get(db);
    if (instance === undefined) {
      instance = create(db);
      made.set(db, instance);
    }
    return instance;
  };
}
