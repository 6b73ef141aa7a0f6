import crypto from 'node:crypto';
import type { Clock } from '../clock.js';
import type { Db } from '../db/database.js';
import { serviceError } from '../errors.js';
import { prepared } from '../db/statements.js';

/** JSON with object keys sorted, so equal input gives equal text whatever order its keys came in. */
function canonicalJson(value: unknown): string {
  if (Array.isArray(value)) return `[${value.map(canonicalJson).join(',')}]`;
  if (value !== null && typeof value === 'object') {
    const entries = Object.entries(value as Record<string, unknown>)
      .filter(([, item]) => item !== undefined)
      .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    return `{${entries.map(([key, item]) => `${JSON.stringify(key)}:${canonicalJson(item)}`).join(',')}}`;
  }
  return JSON.stringify(value ?? null);
}

export function requestHash(operation: string, input: unknown): string {
  return crypto.createHash('sha256').update(canonicalJson({ operation, input })).digest('hex');
}

/**
 * Runs a write once per idempotency key: the same key with the same input replays the first answer; the same key
 * with other input is refused. A write that fails leaves no entry, so it may be tried again with the same key.
 */
export class IdempotencyLedger {
  private readonly inFlight = new Map<string, Promise<unknown>>();

  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
  ) {}

  async run(scope: string, key: string, hash: string, write: () => unknown): Promise<unknown> {
    const slot = `${scope}\n${key}`;
    for (;;) {
      const running = this.inFlight.get(slot);
      if (!running) break;
      await running.catch(() => undefined);
    }
    const stored = prepared(this.db, 'SELECT request_hash AS hash, response FROM idempotency_keys WHERE scope = ? AND key = ?')
      .get(scope, key) as { hash: string; response: string } | undefined;
    if (stored) {
      if (stored.hash !== hash) throw serviceError('IDEMPOTENCY_KEY_USED');
      return JSON.parse(stored.response);
    }
    const attempt = (async () => {
      const result = await write();
      prepared(this.db, 'INSERT INTO idempotency_keys (scope, key, request_hash, response, created_at) VALUES (?, ?, ?, ?, ?)')
        .run(scope, key, hash, JSON.stringify(result ?? null), this.clock.nowIso());
      return result;
    })();
    this.inFlight.set(slot, attempt);
    try {
      return await attempt;
    } finally {
      this.inFlight.delete(slot);
    }
  }
}
