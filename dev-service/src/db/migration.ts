/**
 * One numbered change to the database. Append new ones; never edit one that has shipped. Each domain keeps its list
 * in its own folder, within the range of versions its file names, and `db/migrations.ts` lists them all.
 */
export interface Migration {
  version: number;
  name: string;
  sql: string;
}
