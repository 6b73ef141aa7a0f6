import type { Db } from '../db/database.js';
import type { Clock } from '../clock.js';
import { prepared } from '../db/statements.js';

export interface OutboxMessage {
  id: number;
  kind: 'email' | 'sms';
  to: string;
  subject: string | null;
  body: string;
  link: string | null;
  createdAt: string;
}

/** E-mails and SMS the service would send. Nothing leaves the machine: they wait here for a developer or a test. */
export class Outbox {
  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
  ) {}

  email(to: string, subject: string, body: string, link: string | null = null): void {
    prepared(this.db, "INSERT INTO outbox (kind, recipient, subject, body, link, created_at) VALUES ('email', ?, ?, ?, ?, ?)")
      .run(to, subject, body, link, this.clock.nowIso());
  }

  sms(to: string, body: string): void {
    prepared(this.db, "INSERT INTO outbox (kind, recipient, subject, body, link, created_at) VALUES ('sms', ?, NULL, ?, NULL, ?)")
      .run(to, body, this.clock.nowIso());
  }

  list(): OutboxMessage[] {
    return prepared(this.db, 'SELECT id, kind, recipient AS "to", subject, body, link, created_at AS createdAt FROM outbox ORDER BY id')
      .all() as OutboxMessage[];
  }

  clear(): void {
    prepared(this.db, 'DELETE FROM outbox').run();
  }
}
