import { paramsOf, textParam } from '../foundation/notifications/notification';
import { at, entityId } from '../foundation/notifications/targetRules';
import { hasAnyOf } from '../foundation/shell/access/accessLevel';
import type { WorkspaceContribution } from '../foundation/shell/modules/contribution';

/** The report filter's own parameters; anything else a stored filter holds stays out of the address. */
const REPORT_FILTER_KEYS = [
  'branch', 'month', 'from', 'to', 'preset', 'doctor', 'room', 'procedureGroup', 'tags', 'groupBy', 'compare',
] as const;

function isFilterValue(value: unknown): boolean {
  if (typeof value === 'string') return value !== '';
  return Array.isArray(value) && value.every((entry) => typeof entry === 'string');
}

/** The known filter values of a stored report filter (a JSON object, or its text). */
function reportFilter(filter: unknown): Record<string, unknown> {
  const values = paramsOf({ params: filter });
  return Object.fromEntries(
    REPORT_FILTER_KEYS.filter((key) => Object.hasOwn(values, key) && isFilterValue(values[key])).map((key) => [key, values[key]]),
  );
}

/** What reports add around every screen: a finished export's notification leads to its report. */
const reportsWorkspace: WorkspaceContribution = {
  notificationTargets: {
    REPORT_EXPORT: {
      resolve: (params, subject, { granted }) => {
        const report = textParam(params, 'report');
        if (report === null || textParam(params, 'format') === null || textParam(params, 'name') === null) return null;
        const search: Record<string, unknown> = { report, ...reportFilter(params.filter) };
        const exportId = entityId(subject);
        if (subject.titleKey === 'notifications.reportExportReady' && exportId !== null && hasAnyOf(granted, 'VIEW_DOWNLOAD')) {
          search.export = exportId;
        }
        return at('/reports', search);
      },
    },
  },
};

export default reportsWorkspace;
