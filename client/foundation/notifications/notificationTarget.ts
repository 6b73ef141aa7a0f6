import { hasAnyOf } from '../shell/access/accessLevel';
import { paramsOf } from './notification';
import type { NotificationRule, NotificationTarget, TargetContext, TargetSubject } from './targetRules';

export type { NotificationTarget, TargetContext } from './targetRules';

/**
 * Where opening the notification leads, or null when it leads nowhere: a kind of record no module claims, a missing
 * or invalid parameter, or a user without the permission it needs.
 */
export function notificationTarget(
  subject: TargetSubject,
  { granted, timeZone }: TargetContext,
  rules: Readonly<Record<string, NotificationRule>>,
): NotificationTarget | null {
  const { entityType } = subject;
  if (entityType === null || !Object.hasOwn(rules, entityType)) return null;
  const rule = rules[entityType]!;
  if (rule.anyOf !== undefined && !hasAnyOf(granted, rule.anyOf)) return null;
  return rule.resolve(paramsOf(subject), subject, { granted, timeZone });
}
