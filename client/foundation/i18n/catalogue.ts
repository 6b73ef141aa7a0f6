// The message catalogue: a root part and one part per module, merged under fixed namespace names.

export interface Catalogue {
  readonly [key: string]: string | Catalogue;
}

export const ROOT_PARTS = ['common', 'validation', 'language', 'theme', 'errors', 'modules'] as const;

export const NAMESPACES = [
  'shell', 'patient', 'patients', 'patientForm', 'patientProfile', 'patientReview', 'patientTools', 'calendar', 'appointments',
  'dashboard', 'logs', 'settings', 'notifications', 'search', 'clinical', 'chart', 'toothPanel', 'plan', 'operations',
  'quickInvoice', 'treatments', 'perioNotes', 'encounters', 'medical', 'prescriptions', 'forms', 'procedures',
  'priceLists', 'clinicalSettings', 'patientClinical', 'files', 'xrays', 'signatures', 'finance', 'treasurySettings',
  'counters', 'financeLists', 'documentActions', 'invoiceEditor', 'invoiceRecord', 'payments', 'quotations', 'treasury',
  'expenses', 'patientFinance', 'financeDashboard', 'financeSettings', 'onlinePayments', 'diagnosticFee',
  'financeAttachments', 'comms', 'commsSettings', 'smsCompose', 'messages', 'smsCampaigns', 'patientLinks',
  'registrationLinks', 'appointmentSms', 'messagingSettings', 'documentTemplates', 'branding', 'companyLogo',
  'commsDashboard', 'dashboardCharts', 'attendance', 'attendanceActions', 'attendanceRecord', 'attendanceSettings',
  'selfAttendance', 'clinicSetup', 'suppliers', 'expensePayments', 'expenseApproval', 'debts', 'recurringExpenses',
  'incomes', 'systemSettings', 'scheduler', 'teamSettings', 'priceVisibility', 'salaries', 'salaryDrafts',
  'salaryAdjustments', 'salaryAdvances', 'staffBalances', 'labs', 'labOrders', 'labDeduction', 'loyalty', 'reports',
  'cashMovement', 'doctorEarnings', 'inventory', 'inventorySettings', 'inventoryStock', 'inventoryOrders',
  'inventoryReceipts', 'inventoryCounts', 'inventoryUsage', 'inventoryProducts', 'inventoryGuide', 'tasks',
  'taskTemplates', 'recalls', 'scheduledTransfers', 'autoCode', 'auth',
] as const;

const TOP_LEVEL: ReadonlySet<string> = new Set<string>([...ROOT_PARTS, ...NAMESPACES]);

/**
 * Merges catalogue parts (each an object keyed by root part or namespace) into one catalogue. Parts may share a
 * namespace; a key defined twice, or a top-level name that is neither a root part nor a namespace, is an error.
 */
export function mergeCatalogueParts(parts: readonly Catalogue[]): Catalogue {
  const merged: Record<string, string | Catalogue> = {};
  for (const part of parts) {
    for (const [name, value] of Object.entries(part)) {
      if (!TOP_LEVEL.has(name)) throw new Error(`Unknown catalogue namespace "${name}"`);
      merged[name] = mergeInto(merged[name], value, name);
    }
  }
  return merged;
}

function mergeInto(existing: string | Catalogue | undefined, incoming: string | Catalogue, path: string): string | Catalogue {
  if (existing === undefined) return incoming;
  if (typeof existing === 'string' || typeof incoming === 'string') {
    throw new Error(`The catalogue defines "${path}" twice`);
  }
  const result: Record<string, string | Catalogue> = { ...existing };
  for (const [key, value] of Object.entries(incoming)) result[key] = mergeInto(result[key], value, `${path}.${key}`);
  return result;
}

/** The message at a dotted key, or undefined when the key does not name a message. */
export function lookUp(catalogue: Catalogue, key: string): string | undefined {
  let node: string | Catalogue | undefined = catalogue;
  for (const segment of key.split('.')) {
    if (typeof node !== 'object') return undefined;
    node = Object.hasOwn(node, segment) ? node[segment] : undefined;
  }
  return typeof node === 'string' ? node : undefined;
}
