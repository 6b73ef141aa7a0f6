import type { IncomingMessage, ServerResponse } from 'node:http';
import type { Services } from '../context.js';
import { sendJson, sendText } from '../http/send.js';
import { BRANCH_SUBSCRIPTIONS, PATIENT_SUBSCRIPTIONS } from '../live/subscriptions.js';
import { liveTopic, type LivePayload, type LiveTopicName } from '../live/topics.js';
import { isNotificationCategory } from '../notifications/categories.js';
import type { LiveSockets } from '../ws/liveEvents.js';
import { prepared } from '../db/statements.js';

type ReadJson = (req: IncomingMessage) => Promise<{ value: unknown } | { problem: string }>;
type Route = (req: IncomingMessage, res: ServerResponse) => Promise<void>;

const MAX_SILENCE_MS = 10 * 60_000;

function optionalText(value: unknown): value is string | null | undefined {
  return value === undefined || value === null || typeof value === 'string';
}

/** Controls over live events: emit an event or a notification, go silent, close or drop every socket. */
export function liveControls(services: Services, sockets: () => LiveSockets, readJson: ReadJson): Record<string, Route> {
  const withBody = (handle: (body: Record<string, unknown>, res: ServerResponse) => void): Route => async (req, res) => {
    const body = await readJson(req);
    if ('problem' in body) return sendText(res, 400, body.problem);
    if (typeof body.value !== 'object' || body.value === null) return sendText(res, 400, 'The body must be a JSON object.');
    handle(body.value as Record<string, unknown>, res);
  };

  return {
    'POST live/event': withBody((body, res) => {
      const { subscription, branchId, patientId, event } = body;
      const name = String(subscription);
      const scope = name in BRANCH_SUBSCRIPTIONS ? branchId : (PATIENT_SUBSCRIPTIONS as readonly string[]).includes(name) ? patientId : undefined;
      if (typeof scope !== 'string' || !scope) {
        return sendText(res, 400, 'give a branch subscription with branchId, or a patient subscription with patientId');
      }
      if (typeof event !== 'object' || event === null) return sendText(res, 400, 'give the event as an object');
      // The test's event goes out as it wrote it: it stands in for a publisher, including ones this service lacks.
      const topic = liveTopic(name as LiveTopicName, scope);
      sendJson(res, 200, { delivered: services.live.publish(topic, event as LivePayload<typeof topic>) });
    }),
    'POST live/notification': withBody((body, res) => {
      const { userId, category, titleKey, params, entityType, entityId } = body;
      const user = typeof userId === 'string' && prepared(services.db, 'SELECT 1 FROM users WHERE id = ?').get(userId);
      if (!user) return sendText(res, 404, 'No such user.');
      if (!isNotificationCategory(category)) return sendText(res, 400, 'category must be a notification category');
      if (typeof titleKey !== 'string' || !titleKey) return sendText(res, 400, 'give a titleKey');
      if (params !== undefined && (typeof params !== 'object' || params === null || Array.isArray(params))) {
        return sendText(res, 400, 'params must be an object');
      }
      if (!optionalText(entityType) || !optionalText(entityId)) return sendText(res, 400, 'entityType and entityId are text');
      const notification = services.notifier.notify(userId as string, {
        category,
        titleKey,
        params: (params as Record<string, unknown> | undefined) ?? {},
        entityType,
        entityId,
      });
      sendJson(res, 200, { notification });
    }),
    'POST live/silence': withBody((body, res) => {
      const ms = body.ms;
      if (typeof ms !== 'number' || !Number.isInteger(ms) || ms < 0 || ms > MAX_SILENCE_MS) {
        return sendText(res, 400, `ms must be a whole number from 0 to ${MAX_SILENCE_MS}`);
      }
      services.live.silence(ms);
      sendJson(res, 200, { ok: true });
    }),
    'POST live/close': withBody((body, res) => {
      const code = body.code;
      // Codes a server may send: 1000, 1001, 1011-1014 and the application range.
      if (typeof code !== 'number' || !(code === 1000 || code === 1001 || (code >= 1011 && code <= 1014) || (code >= 3000 && code <= 4999))) {
        return sendText(res, 400, 'code must be 1000, 1001, 1011 to 1014, or 3000 to 4999');
      }
      const reason = typeof body.reason === 'string' ? body.reason.slice(0, 100) : '';
      sendJson(res, 200, { closed: sockets().closeAll(code, reason) });
    }),
    'POST live/drop': async (_req, res) => sendJson(res, 200, { dropped: sockets().dropAll() }),
  };
}
