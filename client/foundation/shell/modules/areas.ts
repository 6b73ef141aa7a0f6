import type { PermissionName } from '../../../src/gql/contract';

// The areas inside modules and what opens each (any one of the names). Module screens use them for their sub-tabs;
// the inventory and settings modules are open to anyone who may open one of their areas.

type AreaTable = Readonly<Record<string, readonly PermissionName[]>>;

export const INVENTORY_AREAS = {
  items: ['VIEW_INVENTORY', 'VIEW_MASTER_INVENTORY', 'ADD_INVENTORY'],
  stock: ['VIEW_INVENTORY', 'VIEW_MASTER_INVENTORY'],
  movements: [
    'VIEW_INVENTORY', 'VIEW_INVENTORY_BALANCE', 'VIEW_INVENTORY_PURCHASE', 'VIEW_INVENTORY_RETURN',
    'VIEW_INVENTORY_USAGE', 'VIEW_INVENTORY_SALE', 'VIEW_INVENTORY_DISPOSAL', 'VIEW_INVENTORY_ADJUSTMENT',
    'VIEW_INVENTORY_TRANSFER', 'VIEW_INVENTORY_DISTRIBUTION', 'ADD_INVENTORY_TRANSFER', 'ADD_INVENTORY_DISTRIBUTION',
    'EDIT_INVENTORY_TRANSFER', 'EDIT_INVENTORY_DISTRIBUTION',
  ],
  orders: ['VIEW_INVENTORY_PURCHASE', 'CONFIRM_INVENTORY_ORDER'],
  receipts: ['VIEW_INVENTORY_PURCHASE', 'CONFIRM_INVENTORY_ORDER'],
  returns: ['VIEW_INVENTORY_RETURN'],
  counts: ['VIEW_INVENTORY_ADJUSTMENT', 'VIEW_MASTER_INVENTORY'],
  usage: ['VIEW_INVENTORY_USAGE', 'ADD_INVENTORY_USAGE'],
  health: ['VIEW_INVENTORY', 'VIEW_MASTER_INVENTORY'],
} as const satisfies AreaTable;

export const LAB_AREAS = {
  orders: ['VIEW_LAB'],
  labs: ['VIEW_LAB', 'ADD_NEW_LAB_ORDER', 'VIEW_EXPENSES'],
} as const satisfies AreaTable;

export const TREATMENT_SETTINGS_AREAS = {
  procedures: ['VIEW_PROCEDURES'],
  'price-lists': ['VIEW_PRICE_LIST'],
  'doctor-percentages': ['EDIT_FINANCE_DOCTOR'],
  'recall-rules': ['ADD_NEW_PATIENT_REMINDER', 'EDIT_PATIENT_REMINDER', 'DELETE_PATIENT_REMINDER'],
} as const satisfies AreaTable;

export const CLINICAL_SETTINGS_AREAS = {
  chart: ['EDIT_COMPANY'],
  conditions: [
    'ADD_CONDITION_GROUP', 'EDIT_CONDITION_GROUP', 'DELETE_CONDITION_GROUP', 'ADD_NEW_CONDITION_ITEM',
    'EDIT_CONDITION_ITEM', 'DELETE_CONDITION',
  ],
  'note-templates': [
    'ADD_NEW_NOTE_TEMPLATE', 'EDIT_NOTE_TEMPLATE', 'DELETE_NOTE_TEMPLATE', 'ADD_NOTE_TEMPLATE_GROUP',
    'EDIT_NOTE_TEMPLATE_GROUP', 'DELETE_NOTE_TEMPLATE_GROUP',
  ],
  medical: ['ADD_MEDICAL_GROUP', 'EDIT_MEDICAL_GROUP', 'DELETE_MEDICAL_GROUP', 'ADD_NEW_MEDICAL_ITEM', 'EDIT_MEDICAL_ITEM'],
  'clinical-tests': [
    'ADD_CLINICAL_GROUP', 'EDIT_CLINICAL_GROUP', 'DELETE_CLINICAL_GROUP', 'ADD_NEW_CLINICAL_ITEM', 'EDIT_CLINICAL_ITEM',
  ],
  measurements: ['EDIT_CLINICAL_ITEM'],
  medications: [
    'VIEW_MEDICATIONS', 'ADD_NEW_MEDICATION', 'ADD_MEDICATIONS', 'EDIT_MEDICATION', 'EDIT_MEDICATIONS',
    'DELETE_MEDICATION', 'DELETE_MEDICATIONS',
  ],
  'prescription-templates': ['EDIT_MEDICATIONS'],
  forms: ['ADD_NEW_FREE_FORM', 'ADD_FREE_FORMS', 'EDIT_FREE_FORM', 'EDIT_FREE_FORMS', 'DELETE_FREE_FORM', 'DELETE_FREE_FORMS'],
} as const satisfies AreaTable;

export const COMMUNICATION_SETTINGS_AREAS = {
  messaging: ['EDIT_COMPANY'],
  qr: ['EDIT_COMPANY'],
  documents: ['EDIT_FORM'],
  language: ['EDIT_COMPANY'],
  branding: ['EDIT_BRANDING_COLOR'],
} as const satisfies AreaTable;

/** Every name that opens at least one area of the tables, each once, in first-seen order. */
export function namesOfAreas(...tables: readonly AreaTable[]): readonly PermissionName[] {
  return [...new Set(tables.flatMap((table) => Object.values(table).flat()))];
}
