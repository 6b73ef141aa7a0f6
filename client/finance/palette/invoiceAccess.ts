import { hasAnyOf, type Granted } from '../../foundation/shell/access/accessLevel';

/** May the user look at invoices (their own or all)? */
export function canViewInvoices(granted: Granted): boolean {
  return hasAnyOf(granted, ['VIEW_PATIENTS_INVOICE']);
}
