import { z } from 'zod';
import { optionalTextParam, searchParser } from '../../foundation/routing/searchRules';

export const CHART_FILTERS = ['ALL', 'FINDINGS', 'PLANNED', 'COMPLETED'] as const;

/**
 * The record's address: the open tab (the tab rules decide what an unknown one means), one record inside it, the
 * appointment the user came from, and the chart's view filter and "Show rejected". An absent `chartFilter` is ALL.
 */
const recordSearchSchema = z.object({
  tab: optionalTextParam,
  record: optionalTextParam,
  appointmentId: optionalTextParam,
  chartFilter: z.enum(CHART_FILTERS).optional().catch(undefined),
  rejected: z.literal(true).optional().catch(undefined),
});

export type RecordSearch = z.output<typeof recordSearchSchema>;

export const validateRecordSearch = searchParser(recordSearchSchema);
