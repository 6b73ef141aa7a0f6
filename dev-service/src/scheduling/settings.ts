import { clinicSettings } from '../clinic/settings.js';
import type { RequestContext } from '../context.js';

/** The caller's clinic settings that scheduling reads: its time zone, initial status, slot and SMS switches. */
export function schedulingSettings(context: RequestContext) {
  return clinicSettings(context.services.db, context.caller().companyId);
}
