import { useCallback, useState } from 'react';

function hex(bytes: Uint8Array, from: number, to: number): string {
  return Array.from(bytes.subarray(from, to), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** A random version 4 UUID; where the platform has no generator (outside secure contexts), built from random bytes. */
function randomUuid(): string {
  if (typeof crypto.randomUUID === 'function') return crypto.randomUUID();
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  bytes[6] = ((bytes[6] ?? 0) & 0x0f) | 0x40;
  bytes[8] = ((bytes[8] ?? 0) & 0x3f) | 0x80;
  return [hex(bytes, 0, 4), hex(bytes, 4, 6), hex(bytes, 6, 8), hex(bytes, 8, 10), hex(bytes, 10, 16)].join('-');
}

export interface IdempotencyKey {
  /** Sent with a write that must not run twice; the same across renders, so a retried write repeats it. */
  readonly key: string;
  /** Draws a new key: after the write succeeded, or when the content to write changed. */
  renew(): void;
}

export function useIdempotencyKey(): IdempotencyKey {
  const [key, setKey] = useState(randomUuid);
  const renew = useCallback(() => setKey(randomUuid()), []);
  return { key, renew };
}
