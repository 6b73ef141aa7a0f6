import { clinicDay } from '../clinic/calendar.js';
import { clinicSettings } from '../clinic/settings.js';
import type { Db } from '../db/database.js';
import { ageOn } from '../patients/fields.js';
import type { PatientRecordRow } from '../patients/row.js';
import { prepared } from '../db/statements.js';

export type Dentition = 'ADULT' | 'CHILD' | 'MIXED';

/** The dentition in force: the stored one, else by age (under 6 CHILD, 6 to 12 MIXED, else or unknown ADULT). */
export function effectiveDentition(stored: Dentition | null, age: number | null, childTeethEnabled: boolean): Dentition {
  if (!childTeethEnabled) return 'ADULT';
  if (stored) return stored;
  if (age === null) return 'ADULT';
  if (age < 6) return 'CHILD';
  return age <= 12 ? 'MIXED' : 'ADULT';
}

export interface DentitionView {
  patientId: string;
  dentition: Dentition | null;
  effectiveDentition: Dentition;
  primaryTeeth: number[];
  childTeethEnabled: boolean;
}

export function patientDentition(db: Db, patient: PatientRecordRow, nowMs: number): DentitionView {
  const clinic = clinicSettings(db, patient.company_id);
  const stored = prepared(db, 'SELECT dentition, primary_teeth AS primaryTeeth FROM patient_dentitions WHERE patient_id = ?').get(patient.id) as
    | { dentition: Dentition | null; primaryTeeth: string }
    | undefined;
  const today = clinicDay(clinic.timeZone, nowMs);
  const childTeethEnabled = clinic.chartChildTeeth;
  const dentition = stored?.dentition ?? null;
  return {
    patientId: patient.id,
    dentition,
    effectiveDentition: effectiveDentition(dentition, ageOn(patient.birth_date, today), childTeethEnabled),
    primaryTeeth: stored ? (JSON.parse(stored.primaryTeeth) as number[]) : [],
    childTeethEnabled,
  };
}

export function storeDentition(db: Db, patientId: string, dentition: Dentition | null, primaryTeeth: number[]): void {
  prepared(db, `INSERT INTO patient_dentitions (patient_id, dentition, primary_teeth) VALUES (?, ?, ?)
     ON CONFLICT (patient_id) DO UPDATE SET dentition = excluded.dentition, primary_teeth = excluded.primary_teeth`).run(patientId, dentition, JSON.stringify(primaryTeeth));
}
