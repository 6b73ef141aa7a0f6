import type { IncomingMessage, ServerResponse } from 'node:http';

// The desktop page's origin and the development page server.
const ALLOWED_ORIGINS: ReadonlySet<string> = new Set(['corvane://app', 'http://127.0.0.1:5173']);

/** Adds the CORS headers for an allowed origin; other origins get none, so their browsers refuse the answer. */
export function applyCors(req: IncomingMessage, res: ServerResponse): void {
  res.setHeader('Vary', 'Origin');
  const origin = req.headers.origin;
  if (!origin || !ALLOWED_ORIGINS.has(origin)) return;
  res.setHeader('Access-Control-Allow-Origin', origin);
  res.setHeader('Access-Control-Allow-Methods', 'POST, OPTIONS');
  res.setHeader('Access-Control-Allow-Headers', 'authorization, content-type, accept');
  res.setHeader('Access-Control-Max-Age', '600');
}
