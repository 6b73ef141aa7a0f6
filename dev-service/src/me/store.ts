import type { Db } from '../db/database.js';

export interface MeRow {
  userId: string;
  userName: string;
  userNameAr: string;
  username: string;
  email: string | null;
  isOwner: number;
  hideAnalytics: number;
  companyId: string;
  companyName: string;
  loginName: string;
  currency: string;
  timeZone: string;
  brandColor: string | null;
  brandTextColor: string | null;
  messagingAvailable: number;
  groupId: string;
  groupName: string;
  groupNameAr: string;
  hideDashboardDates: number;
}

/** The SQL behind `me`: the user with clinic and group, the group's permissions and the user's branches. */
export class MeStore {
  constructor(private readonly db: Db) {}

  user(userId: string): MeRow | null {
    const row = this.db
      .prepare(
        `SELECT u.id AS userId, u.name AS userName, u.name_ar AS userNameAr, u.username, u.email, u.is_owner AS isOwner,
                u.hide_analytics AS hideAnalytics, c.id AS companyId, c.name AS companyName, c.login_name AS loginName,
                c.currency, c.time_zone AS timeZone, c.brand_color AS brandColor, c.brand_text_color AS brandTextColor,
                c.messaging_available AS messagingAvailable, g.id AS groupId, g.name AS groupName,
                g.name_ar AS groupNameAr,                g.hide_dashboard_dates AS hideDashboardDates
         FROM users u JOIN companies c ON c.id = u.company_id JOIN groups g ON g.id = u.group_id WHERE u.id = ?`,
      )
      .get(userId) as MeRow | undefined;
    return row ?? null;
  }

  permissions(groupId: string): string[] {
    return (
      this.db.prepare('SELECT permission FROM group_permissions WHERE group_id = ? ORDER BY permission').all(groupId) as {
        permission: string;
      }[]
    ).map((row) => row.permission);
  }

  branches(userId: string): { id: string; name: string; nameAr: string }[] {
    return this.db
      .prepare(
        `SELECT b.id, b.name, b.name_ar AS nameAr FROM user_branches ub JOIN branches b ON b.id = ub.branch_id
         WHERE ub.user_id = ? ORDER BY b.position`,
      )
      .all(userId) as { id: string; name: string; nameAr: string }[];
  }
}
