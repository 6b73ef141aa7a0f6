import type { RequestContext } from '../context.js';
import { prepared } from '../db/statements.js';

/** The visit a chart record was made at, while that appointment exists and is not in the recycle bin. */
export function visitOf(record: { appointmentId?: string | null }, _: unknown, context: RequestContext): { id: string; startsAt: string } | null {
  if (!record.appointmentId) return null;
  return (
    prepared<[string, string], { id: string; startsAt: string }>(
      context.services.db,
      'SELECT id, starts_at AS startsAt FROM appointments WHERE id = ? AND company_id = ? AND deleted_at IS NULL',
    ).get(record.appointmentId, context.caller().companyId) ?? null
  );
}
