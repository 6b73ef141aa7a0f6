import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { openDatabase, dataTables, type Db } from '../src/db/database.js';
import { DEMO_USERS } from '../src/seed/demoClinic.js';
import { PERMISSION_NAMES } from '../src/generated/contract.js';
import { seedIfEmpty } from '../src/seed/seed.js';
import { readSettings } from '../src/settings.js';
import { DEMO, REFRESH, SIGN_IN, codeOf, signInVariables, startHarness, tempDir, type SignInData } from './harness.js';

function dump(db: Db): Record<string, unknown[]> {
  return Object.fromEntries(dataTables(db).map((table) => [table, db.prepare(`SELECT * FROM "${table}" ORDER BY 1, 2`).all()]));
}

describe('the demo clinic seed', () => {
  it('is the same in two fresh databases', async () => {
    const [first, second] = [openDatabase(':memory:'), openDatabase(':memory:')];
    await seedIfEmpty(first, readSettings({}));
    await seedIfEmpty(second, readSettings({}));
    const content = dump(first);
    expect((content.users as unknown[]).length).toBeGreaterThanOrEqual(5);
    expect(dump(second)).toEqual(content);
  });

  it('takes the demo password from the environment', async () => {
    const [plain, custom] = [openDatabase(':memory:'), openDatabase(':memory:')];
    await seedIfEmpty(plain, readSettings({}));
    await seedIfEmpty(custom, readSettings({ CORVANE_DEMO_PASSWORD: 'Other#pass9' }));
    const hash = (db: Db) => db.prepare("SELECT password_hash AS h FROM users WHERE username = 'owner'").get();
    expect(hash(custom)).not.toEqual(hash(plain));
    expect(JSON.stringify(dump(custom))).not.toContain('Other#pass9');
  });

  it('grants only known permissions, all of them to the owners, a subset to everyone else', async () => {
    const db = openDatabase(':memory:');
    await seedIfEmpty(db, readSettings({}));
    const rows = db.prepare('SELECT group_id AS g, permission AS p FROM group_permissions').all() as { g: string; p: string }[];
    const known = new Set(PERMISSION_NAMES);
    expect(rows.filter((row) => !known.has(row.p))).toEqual([]);
    const count = (group: string) => rows.filter((row) => row.g === group).length;
    expect(count('group-owners')).toBe(PERMISSION_NAMES.length);
    for (const group of ['group-reception', 'group-dentists', 'group-assistants', 'group-accounts']) {
      expect(count(group)).toBeGreaterThan(10);
      expect(count(group)).toBeLessThan(PERMISSION_NAMES.length / 4);
    }
  });

  it('persists between runs: sessions survive a restart and the seed is not written twice', async () => {
    const dbPath = path.join(tempDir(), 'nested', 'clinic.sqlite');
    const first = await startHarness({ dbPath });
    const signIn = await first.gql<SignInData>(SIGN_IN, signInVariables('owner', DEMO.password));
    await first.server.close();

    const second = await startHarness({ dbPath });
    try {
      const refreshed = await second.gql(REFRESH, { refreshToken: signIn.data!.signIn.refreshToken });
      expect(codeOf(refreshed)).toBeUndefined();
      const users = second.server.services.db.prepare('SELECT COUNT(*) AS n FROM users').get();
      expect(users).toEqual({ n: DEMO_USERS.length });
    } finally {
      await second.close();
    }
  });
});
