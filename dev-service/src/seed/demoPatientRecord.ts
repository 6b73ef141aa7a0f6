import type { Db } from '../db/database.js';
import { logChange } from '../changeLog/changeLog.js';
import { SEED_INSTANT } from './demoClinic.js';

// Family links between demo patients, and how the pending demo patients registered online. Each link writes the
// log entries a link made on the record writes.

const FAMILY: { id: string; patientId: string; relativeId: string; relation: string; isPrimary: boolean }[] = [
  { id: 'family-001', patientId: 'patient-004', relativeId: 'patient-001', relation: 'HUSBAND', isPrimary: true },
  { id: 'family-002', patientId: 'patient-004', relativeId: 'patient-009', relation: 'DAUGHTER', isPrimary: false },
  // Across branches: the Karrada desk sees the relative's file number and branch only.
  { id: 'family-003', patientId: 'patient-001', relativeId: 'patient-003', relation: 'BROTHER', isPrimary: false },
];

// Cycled over the pending patients in id order, so that each way of registering shows up.
const REGISTRATIONS: { linkKind: string | null; linkName: string | null; appointmentId: string | null }[] = [
  { linkKind: 'COMPANY_REGISTRATION', linkName: null, appointmentId: null },
  { linkKind: 'PATIENT_LINK', linkName: 'Instagram', appointmentId: null },
  { linkKind: 'APPOINTMENT', linkName: null, appointmentId: 'appointment-qr-001' },
  { linkKind: null, linkName: null, appointmentId: null },
];

export function seedPatientRecord(db: Db): void {
  const patient = db.prepare('SELECT id, company_id, file_number FROM patients WHERE id = ?');
  const link = db.prepare(
    `INSERT INTO patient_family (id, company_id, patient_id, relative_id, relation, is_primary, created_by, created_at)
     VALUES (?, ?, ?, ?, ?, ?, 'user-owner', ?)`,
  );
  for (const row of FAMILY) {
    const maker = patient.get(row.patientId) as { id: string; company_id: string; file_number: number } | undefined;
    const relative = patient.get(row.relativeId) as { id: string; company_id: string; file_number: number } | undefined;
    if (!maker || !relative) continue;
    link.run(row.id, maker.company_id, maker.id, relative.id, row.relation, row.isPrimary ? 1 : 0, SEED_INSTANT);
    const summary = (other: typeof maker, inverse: boolean) => ({
      patientId: other.id, fileNumber: other.file_number, relation: row.relation, inverse,
    });
    for (const [self, other, inverse] of [[maker, relative, false], [relative, maker, true]] as const) {
      logChange(db, {
        companyId: self.company_id, entityType: 'Patient', entityId: self.id, action: 'UPDATE',
        changes: { familyLink: { from: null, to: summary(other, inverse) } }, userId: 'user-owner', at: SEED_INSTANT,
      });
    }
  }

  const pending = db.prepare('SELECT id, created_at FROM patients WHERE is_pending = 1 ORDER BY id').all() as { id: string; created_at: string }[];
  const registration = db.prepare(
    `INSERT INTO patient_self_registrations (patient_id, registered_at, link_kind, link_name, appointment_id)
     VALUES (?, ?, ?, ?, ?)`,
  );
  pending.forEach((row, index) => {
    const how = REGISTRATIONS[index % REGISTRATIONS.length];
    registration.run(row.id, row.created_at, how.linkKind, how.linkName, how.appointmentId);
  });
}
