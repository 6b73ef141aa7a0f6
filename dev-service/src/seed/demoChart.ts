import type { Db } from '../db/database.js';
import { DEMO_COMPANY } from './demoClinic.js';

// The demo clinic's dental chart: a condition catalogue covering every finding effect, shared conditions to copy
// from, note templates, and findings, a note and a canal record on two patients (one a child with mixed dentition).

const GROUPS = [
  { id: 'condition-group-structure', name: 'Caries and tooth structure', nameAr: 'التسوس وبنية السن' },
  { id: 'condition-group-perio', name: 'Periodontal and periapical', nameAr: 'اللثة وما حول الذروة' },
  { id: 'condition-group-watch', name: 'To watch', nameAr: 'للمتابعة' },
];

// [id, group, name, Arabic name, code, effect, colour]
const CONDITIONS: [string, string, string, string, string, string, string | null][] = [
  ['condition-caries', 'condition-group-structure', 'Caries', 'تسوس', 'CAR', 'CARIES', null],
  ['condition-root-caries', 'condition-group-structure', 'Root caries', 'تسوس جذري', 'CAR-R', 'CARIES', '#B91C1C'],
  ['condition-fracture', 'condition-group-structure', 'Fractured tooth', 'سن مكسور', 'FRA', 'FRACTURE', null],
  ['condition-missing', 'condition-group-structure', 'Missing tooth', 'سن مفقود', 'MIS', 'MISSING', null],
  ['condition-impacted', 'condition-group-structure', 'Impacted tooth', 'سن منطمر', 'IMP', 'IMPACTED', null],
  ['condition-mobility', 'condition-group-perio', 'Mobility', 'حركة السن', 'MOB', 'MOBILITY', null],
  ['condition-lesion', 'condition-group-perio', 'Periapical lesion', 'آفة حول الذروة', 'PAL', 'PERIAPICAL_LESION', null],
  ['condition-watch', 'condition-group-watch', 'Watch', 'للمراقبة', 'WAT', 'WATCH', null],
  ['condition-discolouration', 'condition-group-watch', 'Discolouration', 'تلون السن', 'DIS', 'NONE', '#A16207'],
];

// [id, name, Arabic name, code, effect]
const GLOBAL_CONDITIONS: [string, string, string, string, string][] = [
  ['global-abrasion', 'Abrasion', 'سحل الأسنان', 'ABR', 'NONE'],
  ['global-attrition', 'Attrition', 'انسحال الأسنان', 'ATT', 'NONE'],
  ['global-erosion', 'Erosion', 'تآكل المينا', 'ERO', 'NONE'],
  ['global-retained-root', 'Retained root', 'جذر متبقٍ', 'RRT', 'FRACTURE'],
  ['global-hypoplasia', 'Enamel hypoplasia', 'نقص تكوّن المينا', 'HYP', 'WATCH'],
  ['global-secondary-caries', 'Secondary caries', 'تسوس ثانوي', 'CAR-S', 'CARIES'],
];

const TEMPLATE_GROUPS = [
  { id: 'note-templates-exam', name: 'Examination' },
  { id: 'note-templates-after', name: 'After treatment' },
];

// [id, group, name, body]
const TEMPLATES: [string, string, string, string][] = [
  ['note-template-checkup', 'note-templates-exam', 'Check-up', 'Routine check-up. No complaints.'],
  ['note-template-sensitivity', 'note-templates-exam', 'Sensitivity', 'Sensitive to cold; no pain on percussion.'],
  ['note-template-extraction', 'note-templates-after', 'After extraction', 'Extraction done. No rinsing for 24 hours; soft food today.'],
  ['note-template-temporary', 'note-templates-after', 'Temporary filling', 'Temporary filling placed. Review in one week.'],
];

// [id, patient, tooth, parts, condition, batch, recorded at, resolved at]
const FINDINGS: [string, string, number, string[], string, string, string, string | null][] = [
  ['finding-001', 'patient-001', 16, ['m', 'o'], 'condition-caries', 'batch-001', '2026-01-05T08:10:00.000Z', null],
  ['finding-002', 'patient-001', 26, ['o'], 'condition-caries', 'batch-001', '2026-01-05T08:10:00.000Z', null],
  ['finding-003', 'patient-001', 38, [], 'condition-missing', 'batch-002', '2026-01-05T08:12:00.000Z', null],
  ['finding-004', 'patient-001', 46, [], 'condition-lesion', 'batch-003', '2026-01-05T08:15:00.000Z', null],
  ['finding-005', 'patient-001', 11, [], 'condition-fracture', 'batch-004', '2025-11-20T09:00:00.000Z', '2025-12-01T09:30:00.000Z'],
  ['finding-006', 'patient-011', 54, ['o'], 'condition-caries', 'batch-005', '2026-01-06T10:00:00.000Z', null],
  ['finding-007', 'patient-011', 75, ['d', 'o'], 'condition-caries', 'batch-005', '2026-01-06T10:00:00.000Z', null],
  ['finding-008', 'patient-011', 16, [], 'condition-watch', 'batch-006', '2026-01-06T10:05:00.000Z', null],
];

const MIXED_PRIMARY_TEETH = [53, 54, 55, 63, 64, 65, 73, 74, 75, 83, 84, 85];

export function seedDemoChart(db: Db): void {
  const company = DEMO_COMPANY.id;
  const group = db.prepare('INSERT INTO condition_groups (id, company_id, name, name_ar, position) VALUES (?, ?, ?, ?, ?)');
  GROUPS.forEach((row, position) => group.run(row.id, company, row.name, row.nameAr, position));
  const condition = db.prepare(
    `INSERT INTO conditions (id, company_id, group_id, name, name_ar, code, tooth_effect, color, position)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`,
  );
  CONDITIONS.forEach(([id, groupId, name, nameAr, code, effect, color], position) =>
    condition.run(id, company, groupId, name, nameAr, code, effect, color, position),
  );
  const global = db.prepare('INSERT INTO global_conditions (id, name, name_ar, code, tooth_effect) VALUES (?, ?, ?, ?, ?)');
  for (const row of GLOBAL_CONDITIONS) global.run(...row);

  const templateGroup = db.prepare('INSERT INTO note_template_groups (id, company_id, name, position) VALUES (?, ?, ?, ?)');
  TEMPLATE_GROUPS.forEach((row, position) => templateGroup.run(row.id, company, row.name, position));
  const template = db.prepare('INSERT INTO note_templates (id, group_id, name, body, position) VALUES (?, ?, ?, ?, ?)');
  TEMPLATES.forEach(([id, groupId, name, body], position) => template.run(id, groupId, name, body, position));

  const finding = db.prepare(
    `INSERT INTO findings (id, company_id, patient_id, tooth, parts, condition_id, batch_id, doctor_id, recorded_at,
       resolved_at, created_by)
     VALUES (?, ?, ?, ?, ?, ?, ?, 'user-dentist', ?, ?, 'user-dentist')`,
  );
  for (const [id, patientId, tooth, parts, conditionId, batchId, recordedAt, resolvedAt] of FINDINGS) {
    finding.run(id, company, patientId, tooth, JSON.stringify(parts), conditionId, batchId, recordedAt, resolvedAt);
  }

  db.prepare("INSERT INTO patient_dentitions (patient_id, dentition, primary_teeth) VALUES ('patient-011', 'MIXED', ?)").run(
    JSON.stringify(MIXED_PRIMARY_TEETH),
  );

  db.prepare(
    `INSERT INTO tooth_notes (id, company_id, patient_id, tooth, body, starred, doctor_id, created_by, created_at)
     VALUES ('note-001', ?, 'patient-001', 46, ?, 1, 'user-dentist', 'user-dentist', '2026-01-05T08:20:00.000Z')`,
  ).run(company, 'Tender to percussion. Root canal treatment advised.');

  db.prepare(
    `INSERT INTO canal_records (id, company_id, patient_id, tooth, canals, reference_points, doctor_id, recorded_at, created_by)
     VALUES ('canal-001', ?, 'patient-001', 46, ?, ?, 'user-dentist', '2026-01-05T08:40:00.000Z', 'user-dentist')`,
  ).run(
    company,
    JSON.stringify([
      { name: 'MB', workingLengthMm: 20.5, referencePoint: 'Mesiobuccal cusp' },
      { name: 'ML', workingLengthMm: 20, referencePoint: 'Mesiolingual cusp' },
      { name: 'DB', workingLengthMm: 21, referencePoint: null },
      { name: 'DL', workingLengthMm: 21.5, referencePoint: null },
    ]),
    'Cusp tips',
  );
}
