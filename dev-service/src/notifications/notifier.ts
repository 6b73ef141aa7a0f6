import type { Clock } from '../clock.js';
import type { Db } from '../db/database.js';
import type { LiveHub } from '../live/hub.js';
import { liveTopic, type LiveTopic } from '../live/topics.js';
import { NotificationStore, type NewNotification, type Notification } from './store.js';

export function notificationTopic(userId: string): LiveTopic<'notificationEvents'> {
  return liveTopic('notificationEvents', userId);
}

/** Stores notifications for their user and pushes each change, with the user's new unseen count, to their sockets. */
export class Notifier {
  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
    private readonly hub: LiveHub,
  ) {}

  /** Stores and pushes a notification, unless the user turned its category off in the app (then answers null). */
  notify(userId: string, input: NewNotification): Notification | null {
    const store = new NotificationStore(this.db, userId);
    const setting = store.settings().find((row) => row.category === input.category);
    if (setting && !setting.inApp) return null;
    const notification = store.add(input, this.clock.nowIso());
    this.push(userId, [notification]);
    return notification;
  }

  /** Marks notifications seen and tells the user's other sockets; answers the new unseen count. */
  markSeen(userId: string, target: { ids: string[] } | { category: NewNotification['category'] | null }): number {
    const changed = new NotificationStore(this.db, userId).markSeen(target, this.clock.nowIso());
    return this.push(userId, changed);
  }

  private push(userId: string, notifications: Notification[]): number {
    const unseenCount = new NotificationStore(this.db, userId).unseenCount();
    for (const notification of notifications) this.hub.publish(notificationTopic(userId), { notification, unseenCount });
    return unseenCount;
  }
}
