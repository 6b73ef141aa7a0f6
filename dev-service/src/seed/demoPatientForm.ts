import type { Db } from '../db/database.js';
import { DEMO_BRANCHES, DEMO_COMPANY } from './demoClinic.js';

// What the patient form offers in the demo clinic: referral sources, two optional custom fields and two price lists,
// one offered by both branches and one by Karrada only.
export const DEMO_REFERRAL_SOURCES = [
  { id: 'referral-friend', value: 'Friend or relative' },
  { id: 'referral-instagram', value: 'Instagram' },
  { id: 'referral-maps', value: 'Google Maps' },
  { id: 'referral-doctor', value: 'Another doctor' },
];

export const DEMO_CUSTOM_FIELDS = [
  { id: 'custom-insurance', name: 'Insurance number', type: 'TEXT', options: [] as string[] },
  { id: 'custom-visit-time', name: 'Preferred visit time', type: 'CHOICE', options: ['Morning', 'Afternoon', 'Evening'] },
];

export const DEMO_PRICE_LISTS = [
  { id: 'price-standard', name: 'Standard', branchIds: DEMO_BRANCHES.map((branch) => branch.id) },
  { id: 'price-insurance', name: 'Insurance partners', branchIds: [DEMO_BRANCHES[0].id] },
];

export function seedPatientForm(db: Db): void {
  const entry = db.prepare('INSERT INTO company_lists (id, company_id, kind, value, position) VALUES (?, ?, ?, ?, ?)');
  DEMO_REFERRAL_SOURCES.forEach((row, position) => entry.run(row.id, DEMO_COMPANY.id, 'REFERRAL_SOURCE', row.value, position));

  const field = db.prepare(
    'INSERT INTO custom_fields (id, company_id, entity, name, type, options, is_required, position) VALUES (?, ?, ?, ?, ?, ?, 0, ?)',
  );
  DEMO_CUSTOM_FIELDS.forEach((row, position) =>
    field.run(row.id, DEMO_COMPANY.id, 'PATIENT', row.name, row.type, JSON.stringify(row.options), position),
  );

  const list = db.prepare('INSERT INTO price_lists (id, company_id, name, position) VALUES (?, ?, ?, ?)');
  const offered = db.prepare('INSERT INTO price_list_branches (price_list_id, branch_id) VALUES (?, ?)');
  DEMO_PRICE_LISTS.forEach((row, position) => {
    list.run(row.id, DEMO_COMPANY.id, row.name, position);
    for (const branchId of row.branchIds) offered.run(row.id, branchId);
  });
}
