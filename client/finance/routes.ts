import type { AnyRoute } from '@tanstack/react-router';
import { moduleArea, upcoming } from '../foundation/shell/screens/moduleRoutes';

const SCREENS = [
  '/', 'invoices/new', 'invoices/$invoiceId', 'quotations/new', 'quotations/$quotationId', 'expenses/$expenseId',
  'salaries/$salaryId', 'suppliers/$supplierId', 'treasuries/$treasuryId',
] as const;

/** `/finance` and the addresses of its screens, which this version does not have yet. */
export function financeRoutes<TParent extends AnyRoute>(application: TParent) {
  const finance = moduleArea(application, '/finance', 'finance');
  return finance.addChildren(SCREENS.map((path) => upcoming(finance, path, 'finance')));
}
