import { textParam } from '../foundation/notifications/notification';
import { at, entityId, type NotificationRule } from '../foundation/notifications/targetRules';
import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';
import { INVENTORY_AREAS } from '../foundation/shell/modules/areas';

/** The inventory tab and the record a notification names, as the address's parameter `name`. */
function inventory(tab: string, name: string): NotificationRule['resolve'] {
  return (_params, subject) => {
    const id = entityId(subject);
    return id === null ? null : at('/inventory', { tab, [name]: id });
  };
}

/** What inventory adds around every screen: where its notifications lead. */
const inventoryWorkspace: WorkspaceContribution = {
  notificationTargets: {
    StockMovement: { anyOf: INVENTORY_AREAS.movements, resolve: inventory('movements', 'movement') },
    InventoryVariation: {
      anyOf: INVENTORY_AREAS.stock,
      resolve: (params, subject) => {
        const id = entityId(subject);
        if (id === null) return null;
        return at('/inventory', { tab: 'stock', variation: id, storage: textParam(params, 'storageId') ?? undefined });
      },
    },
    InventoryAlertSummary: {
      anyOf: INVENTORY_AREAS.health,
      resolve: (params) => at('/inventory', { tab: 'health' }, textParam(params, 'branchId')),
    },
    InventoryOrder: {
      anyOf: INVENTORY_AREAS.orders,
      resolve: (_params, subject) => {
        const id = entityId(subject);
        return id === null ? null : at(`/inventory/orders/${encodeURIComponent(id)}`);
      },
    },
    InventoryReceipt: {
      anyOf: INVENTORY_AREAS.receipts,
      resolve: (_params, subject) => {
        const id = entityId(subject);
        return id === null ? null : at(`/inventory/receipts/${encodeURIComponent(id)}`);
      },
    },
  },
};

export default inventoryWorkspace;
