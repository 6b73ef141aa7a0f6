// What the rest of the application uses of the inventory module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { moduleArea, upcoming } from '../foundation/shell/screens/moduleRoutes';

const SCREENS = [
  '/', 'import', 'items/$itemId', 'orders/new', 'orders/$orderId', 'receipts/new', 'receipts/$receiptId', 'counts/$countId',
] as const;

export const inventoryModule = {
  id: 'inventory',
  routes: <TParent extends AnyRoute>(application: TParent) => {
    const inventory = moduleArea(application, '/inventory', 'inventory');
    return inventory.addChildren(SCREENS.map((path) => upcoming(inventory, path, 'inventory')));
  },
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;
