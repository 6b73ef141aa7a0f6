import crypto from 'node:crypto';
import type { Db } from '../db/database.js';
import type { PageRequest } from '../lists/paging.js';
import { NOTIFICATION_CATEGORIES, type NotificationCategory } from '../generated/contract.js';
import { prepared } from '../db/statements.js';

export interface Notification {
  id: string;
  category: NotificationCategory;
  titleKey: string;
  params: Record<string, unknown>;
  entityType: string | null;
  entityId: string | null;
  seenAt: string | null;
  createdAt: string;
}

export interface NewNotification {
  category: NotificationCategory;
  titleKey: string;
  params: Record<string, unknown>;
  entityType?: string | null;
  entityId?: string | null;
}

export interface NotificationSetting {
  category: NotificationCategory;
  inApp: boolean;
  push: boolean;
}

interface Row {
  id: string;
  category: NotificationCategory;
  title_key: string;
  params: string;
  entity_type: string | null;
  entity_id: string | null;
  seen_at: string | null;
  created_at: string;
}

const COLUMNS = 'id, category, title_key, params, entity_type, entity_id, seen_at, created_at';

function fromRow(row: Row): Notification {
  return {
    id: row.id,
    category: row.category,
    titleKey: row.title_key,
    params: JSON.parse(row.params) as Record<string, unknown>,
    entityType: row.entity_type,
    entityId: row.entity_id,
    seenAt: row.seen_at,
    createdAt: row.created_at,
  };
}

/** One user's notifications and notification settings. Every statement is limited to that user's rows. */
export class NotificationStore {
  constructor(
    private readonly db: Db,
    private readonly userId: string,
  ) {}

  list(filter: { category?: NotificationCategory | null; unseenOnly?: boolean | null }, page: PageRequest) {
    const where = ['user_id = @userId'];
    if (filter.category) where.push('category = @category');
    if (filter.unseenOnly) where.push('seen_at IS NULL');
    const params = { userId: this.userId, category: filter.category ?? null };
    const condition = where.join(' AND ');
    const rows = this.db
      .prepare(`SELECT ${COLUMNS} FROM notifications WHERE ${condition} ORDER BY created_at DESC, id DESC LIMIT @limit OFFSET @offset`)
      .all({ ...params, limit: page.pageSize, offset: page.offset }) as Row[];
    const { n } = this.db.prepare(`SELECT COUNT(*) AS n FROM notifications WHERE ${condition}`).get(params) as { n: number };
    return { items: rows.map(fromRow), total: n };
  }

  byId(id: string): Notification | null {
    const row = prepared(this.db, `SELECT ${COLUMNS} FROM notifications WHERE id = ? AND user_id = ?`).get(id, this.userId) as Row | undefined;
    return row ? fromRow(row) : null;
  }

  unseenCount(): number {
    return (prepared(this.db, 'SELECT COUNT(*) AS n FROM notifications WHERE user_id = ? AND seen_at IS NULL').get(this.userId) as { n: number }).n;
  }

  unseenByCategory(): { category: NotificationCategory; unseen: number }[] {
    const rows = prepared(this.db, 'SELECT category, COUNT(*) AS n FROM notifications WHERE user_id = ? AND seen_at IS NULL GROUP BY category')
      .all(this.userId) as { category: string; n: number }[];
    const counts = new Map(rows.map((row) => [row.category, row.n]));
    return NOTIFICATION_CATEGORIES.map((category) => ({ category, unseen: counts.get(category) ?? 0 }));
  }

  /** Marks unseen notifications seen; answers the ones that changed. */
  markSeen(target: { ids: string[] } | { category: NotificationCategory | null }, at: string): Notification[] {
    return this.db.transaction(() => {
      const selected =
        'ids' in target
          ? target.ids.map((id) => this.byId(id)).filter((n): n is Notification => n !== null && n.seenAt === null)
          : this.list({ category: target.category, unseenOnly: true }, { page: 1, pageSize: -1, offset: 0 }).items;
      const mark = prepared(this.db, 'UPDATE notifications SET seen_at = ? WHERE id = ? AND user_id = ? AND seen_at IS NULL');
      for (const notification of selected) mark.run(at, notification.id, this.userId);
      return selected.map((notification) => ({ ...notification, seenAt: at }));
    })();
  }

  add(input: NewNotification, createdAt: string): Notification {
    const id = `notification-${crypto.randomUUID()}`;
    prepared(this.db, `INSERT INTO notifications (${COLUMNS}, user_id) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?)`)
      .run(id, input.category, input.titleKey, JSON.stringify(input.params), input.entityType ?? null, input.entityId ?? null, createdAt, this.userId);
    return this.byId(id)!;
  }

  /** Every category's setting; a category never changed is on in the app and for push. */
  settings(): NotificationSetting[] {
    const rows = prepared(this.db, 'SELECT category, in_app, push FROM notification_settings WHERE user_id = ?')
      .all(this.userId) as { category: string; in_app: number; push: number }[];
    const stored = new Map(rows.map((row) => [row.category, row]));
    return NOTIFICATION_CATEGORIES.map((category) => {
      const row = stored.get(category);
      return { category, inApp: row ? row.in_app === 1 : true, push: row ? row.push === 1 : true };
    });
  }

  saveSettings(settings: NotificationSetting[]): void {
    const upsert = prepared(this.db, `INSERT INTO notification_settings (user_id, category, in_app, push) VALUES (?, ?, ?, ?)
       ON CONFLICT (user_id, category) DO UPDATE SET in_app = excluded.in_app, push = excluded.push`);
    this.db.transaction(() => {
      for (const row of settings) upsert.run(this.userId, row.category, row.inApp ? 1 : 0, row.push ? 1 : 0);
    })();
  }
}
