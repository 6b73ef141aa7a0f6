import crypto from 'node:crypto';
import type { Db } from '../db/database.js';
import { dataTables } from '../db/database.js';
import { hashPassword } from '../auth/passwords.js';
import { normalizeBackupCode } from '../auth/digits.js';
import type { Settings } from '../settings.js';
import { seedDemoChart } from './demoChart.js';
import { seedDemoScheduling } from './demoScheduling.js';
import { DEMO_BRANCHES, DEMO_COMPANY, DEMO_DOCTORS, DEMO_GROUPS, DEMO_USERS, SEED_INSTANT } from './demoClinic.js';
import { DEMO_NOTIFICATIONS } from './demoNotifications.js';
import { seedPatientForm } from './demoPatientForm.js';
import { seedPatientRecord } from './demoPatientRecord.js';
import { writeBulkPatients } from './bulkPatients.js';
import { DEMO_INVOICES, writeDemoPatients } from './demoPatients.js';
import { ROLE_PERMISSIONS } from './rolePermissions.js';

// Seeded hashes use salts derived from the row, so that the seed is the same on every machine.
function seedSalt(label: string): Buffer {
  return crypto.createHash('sha256').update(`corvane-seed:${label}`).digest().subarray(0, 16);
}

function isEmpty(db: Db): boolean {
  return (db.prepare('SELECT COUNT(*) AS n FROM companies').get() as { n: number }).n === 0;
}

interface PreparedSeed {
  settings: Settings;
  passwordHashes: Map<string, string>;
  backupHashes: { userId: string; hash: string }[];
}

// Hashing is slow and asynchronous, so it happens before the one synchronous transaction that writes the rows. The
// salts are fixed, so the hashes depend on the demo secrets only and are computed once per process.
const preparedSeeds = new Map<string, Promise<PreparedSeed>>();

function prepareSeed(settings: Settings): Promise<PreparedSeed> {
  const key = JSON.stringify([settings.demoPassword, settings.demoBackupCodes, settings.demoTotpSecret]);
  let prepared = preparedSeeds.get(key);
  if (!prepared) {
    prepared = hashSeedSecrets(settings);
    preparedSeeds.set(key, prepared);
    prepared.catch(() => preparedSeeds.delete(key));
  }
  return prepared;
}

async function hashSeedSecrets(settings: Settings): Promise<PreparedSeed> {
  const passwordHashes = new Map<string, string>();
  for (const user of DEMO_USERS) {
    passwordHashes.set(user.id, await hashPassword(settings.demoPassword, seedSalt(`password:${user.id}`)));
  }
  const backupHashes: { userId: string; hash: string }[] = [];
  for (const user of DEMO_USERS.filter((candidate) => candidate.twoFactor)) {
    for (const [index, code] of settings.demoBackupCodes.entries()) {
      const hash = await hashPassword(normalizeBackupCode(code), seedSalt(`backup:${user.id}:${index}`));
      backupHashes.push({ userId: user.id, hash });
    }
  }
  return { settings, passwordHashes, backupHashes };
}

function writeSeed(db: Db, { settings, passwordHashes, backupHashes }: PreparedSeed): void {
  db.transaction(() => {
    const company = DEMO_COMPANY;
    db.prepare(
      `INSERT INTO companies (id, login_name, name, name_ar, currency, country, time_zone, brand_color)
       VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
    ).run(
      company.id, company.loginName, company.name, company.nameAr, company.currency, company.country, company.timeZone,
      company.brandColor,
    );

    const branch = db.prepare('INSERT INTO branches (id, company_id, name, name_ar, position) VALUES (?, ?, ?, ?, ?)');
    DEMO_BRANCHES.forEach((row, position) => branch.run(row.id, company.id, row.name, row.nameAr, position));

    const group = db.prepare('INSERT INTO groups (id, company_id, name, name_ar) VALUES (?, ?, ?, ?)');
    const permission = db.prepare('INSERT INTO group_permissions (group_id, permission) VALUES (?, ?)');
    for (const row of DEMO_GROUPS) {
      group.run(row.id, company.id, row.name, row.nameAr);
      for (const name of ROLE_PERMISSIONS[row.role]) permission.run(row.id, name);
    }

    const user = db.prepare(
      `INSERT INTO users (id, company_id, group_id, username, email, name, name_ar, password_hash, is_owner,
         hide_analytics, disabled, must_reset_password, email_verified_at, totp_secret, created_at)
       VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`,
    );
    const userBranch = db.prepare('INSERT INTO user_branches (user_id, branch_id) VALUES (?, ?)');
    for (const row of DEMO_USERS) {
      user.run(
        row.id, company.id, row.groupId, row.username, row.email, row.name, row.nameAr, passwordHashes.get(row.id),
        row.isOwner ? 1 : 0, row.hideAnalytics ? 1 : 0, row.disabled ? 1 : 0, row.mustResetPassword ? 1 : 0,
        row.emailUnverified ? null : SEED_INSTANT, row.twoFactor ? settings.demoTotpSecret : null, row.createdAt ?? SEED_INSTANT,
      );
      for (const branchId of row.branchIds) userBranch.run(row.id, branchId);
    }
    const doctor = db.prepare('UPDATE users SET is_doctor = 1, color = ? WHERE id = ?');
    for (const row of DEMO_DOCTORS) doctor.run(row.color, row.id);

    const backup = db.prepare('INSERT INTO backup_codes (user_id, code_hash) VALUES (?, ?)');
    for (const row of backupHashes) backup.run(row.userId, row.hash);

    writeDemoPatients(db, company.id);
    writeBulkPatients(db, company.id, settings.seedPatients);

    const invoice = db.prepare(
      `INSERT INTO invoices (id, company_id, branch_id, patient_id, number, issued_at, created_by, created_at)
       VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
    );
    for (const row of DEMO_INVOICES) {
      invoice.run(row.id, company.id, row.branchId, row.patientId, row.number, row.issuedAt, row.createdBy, row.issuedAt);
    }

    const notification = db.prepare(
      `INSERT INTO notifications (id, user_id, category, title_key, params, entity_type, entity_id, seen_at, created_at)
       VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`,
    );
    for (const row of DEMO_NOTIFICATIONS) {
      notification.run(
        row.id, row.userId, row.category, row.titleKey, JSON.stringify(row.params), row.entityType, row.entityId, row.seenAt,
        row.createdAt,
      );
    }

    seedPatientForm(db);
    seedPatientRecord(db);
    seedDemoChart(db);
    seedDemoScheduling(db, settings.seedAppointments);

    db.prepare("INSERT INTO meta (key, value) VALUES ('seed_password_default', ?)").run(
      settings.demoPasswordIsDefault ? '1' : '0',
    );
  })();
}

/** Seeds the database when it holds no clinic yet; a seeded database is left as it is. */
export async function seedIfEmpty(db: Db, settings: Settings): Promise<void> {
  if (!isEmpty(db)) return;
  const prepared = await prepareSeed(settings);
  if (isEmpty(db)) writeSeed(db, { ...prepared, settings });
}

/** Drops every row of clinic data and seeds the demo clinic again, in one transaction. */
export async function resetToSeed(db: Db, settings: Settings): Promise<void> {
  const prepared = await prepareSeed(settings);
  db.transaction(() => {
    for (const table of dataTables(db)) db.prepare(`DELETE FROM "${table}"`).run();
    writeSeed(db, { ...prepared, settings });
  })();
}

/** Whether the seeded users still have the documented default password (the password itself is never stored). */
export function seedUsesDefaultPassword(db: Db): boolean {
  const row = db.prepare("SELECT value FROM meta WHERE key = 'seed_password_default'").get() as
    | { value: string }
    | undefined;
  return row?.value === '1';
}
