import type { IncomingMessage, ServerResponse } from 'node:http';
import type { Services } from '../context.js';
import { BodyTooLarge, readBody } from '../http/body.js';
import { sendJson, sendText } from '../http/send.js';
import { resetToSeed } from '../seed/seed.js';
import type { LiveSockets } from '../ws/liveEvents.js';
import { parsePlannedFailure, type FailureQueue } from './failNext.js';
import { liveControls } from './liveControls.js';

const BODY_LIMIT = 64 * 1024;

async function readJson(req: IncomingMessage): Promise<{ value: unknown } | { problem: string }> {
  try {
    const text = await readBody(req, BODY_LIMIT);
    return { value: text.trim() ? JSON.parse(text) : {} };
  } catch (error) {
    return { problem: error instanceof BodyTooLarge ? error.message : 'The body is not JSON.' };
  }
}

function parseInstant(value: unknown): number | null | string {
  if (value === null) return null;
  if (typeof value !== 'string' || !/^\d{4}-\d{2}-\d{2}T/.test(value)) return 'now must be an ISO instant or null';
  const instant = Date.parse(value);
  return Number.isNaN(instant) ? 'now must be an ISO instant or null' : instant;
}

/** The controls tests drive the service with, under `/__test/`. */
export function createTestControls(services: Services, failures: FailureQueue, sockets: () => LiveSockets) {
  const routes: Record<string, (req: IncomingMessage, res: ServerResponse) => Promise<void>> = {
    'POST reset': async (_req, res) => {
      await resetToSeed(services.db, services.settings);
      failures.clear();
      services.clock.pin(null);
      sendJson(res, 200, { ok: true });
    },
    'POST clock': async (req, res) => {
      const body = await readJson(req);
      if ('problem' in body) return sendText(res, 400, body.problem);
      const value = (body.value as { now?: unknown } | null)?.now;
      const instant = parseInstant(value === undefined ? 'missing' : value);
      if (typeof instant === 'string') return sendText(res, 400, instant);
      services.clock.pin(instant);
      sendJson(res, 200, { now: services.clock.nowIso(), pinned: instant !== null });
    },
    'POST fail-next': async (req, res) => {
      const body = await readJson(req);
      if ('problem' in body) return sendText(res, 400, body.problem);
      const failure = parsePlannedFailure(body.value);
      if (typeof failure === 'string') return sendText(res, 400, failure);
      failures.add(failure);
      sendJson(res, 200, { ok: true });
    },
    'GET outbox': async (_req, res) => sendJson(res, 200, { messages: services.outbox.list() }),
    'DELETE outbox': async (_req, res) => {
      services.outbox.clear();
      sendJson(res, 200, { ok: true });
    },
    'POST login-link': async (req, res) => {
      const body = await readJson(req);
      if ('problem' in body) return sendText(res, 400, body.problem);
      const { companyLogin, identifier } = (body.value ?? {}) as { companyLogin?: unknown; identifier?: unknown };
      if (typeof companyLogin !== 'string' || typeof identifier !== 'string') {
        return sendText(res, 400, 'give companyLogin and identifier');
      }
      if (!services.auth.sendLoginLink(companyLogin, identifier)) return sendText(res, 404, 'No such user.');
      sendJson(res, 200, { ok: true });
    },
    ...liveControls(services, sockets, readJson),
  };

  return async (req: IncomingMessage, res: ServerResponse, name: string): Promise<void> => {
    const route = routes[`${req.method} ${name}`];
    if (route) return route(req, res);
    const known = Object.keys(routes).some((key) => key.endsWith(` ${name}`));
    sendText(res, known ? 405 : 404, known ? 'Method not allowed.' : 'Not found.');
  };
}
