import type { IncomingMessage, ServerResponse } from 'node:http';
import {
  execute,
  getOperationAST,
  GraphQLError,
  parse,
  validate,
  type DocumentNode,
  type ExecutionResult,
  type GraphQLFormattedError,
  type GraphQLSchema,
} from 'graphql';
import { requestContext, type Services } from '../context.js';
import { requestCostProblem } from '../schema/requestCost.js';
import type { FailureQueue, PlannedFailure } from '../testControls/failNext.js';
import { BodyTooLarge, readBody } from './body.js';
import { sendJson, sendText } from './send.js';

/** The largest GraphQL request read, over HTTP or as one WebSocket message. */
export const GRAPHQL_BODY_LIMIT = 1024 * 1024;
const GRAPHQL_RESPONSE = 'application/graphql-response+json';

export interface GraphqlDeps {
  schema: GraphQLSchema;
  services: Services;
  failures: FailureQueue | null;
  reportInternal: (error: unknown) => void;
}

/** What the request log may say about a GraphQL request: its operation name, never its variables. */
export interface GraphqlRequestInfo {
  operationName?: string;
}

interface GraphqlBody {
  query: string;
  variables: Record<string, unknown> | null;
  operationName?: string;
}

function responseType(req: IncomingMessage): string {
  return (req.headers.accept ?? '').includes(GRAPHQL_RESPONSE) ? GRAPHQL_RESPONSE : 'application/json';
}

function requestError(res: ServerResponse, contentType: string, message: string): void {
  sendJson(res, 400, { errors: [{ message, extensions: { code: 'VALIDATION' } }] }, contentType);
}

function parseBody(text: string): GraphqlBody | string {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return 'The request body is not JSON.';
  }
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return 'The request body must be a JSON object.';
  const body = value as Record<string, unknown>;
  if (typeof body.query !== 'string' || !body.query) return 'The request has no query.';
  if (body.variables != null && (typeof body.variables !== 'object' || Array.isArray(body.variables))) {
    return 'The variables must be a JSON object.';
  }
  if (body.operationName != null && typeof body.operationName !== 'string') return 'The operation name must be a string.';
  return {
    query: body.query,
    variables: (body.variables as Record<string, unknown> | null | undefined) ?? null,
    operationName: (body.operationName as string | null | undefined) ?? undefined,
  };
}

/** A client sees the codes of deliberate failures; anything unexpected becomes INTERNAL without its details. */
function formatError(error: GraphQLError, reportInternal: (error: unknown) => void): GraphQLFormattedError {
  const original = error.originalError;
  const deliberate = typeof error.extensions?.code === 'string' && (!original || original instanceof GraphQLError);
  if (deliberate) return error.toJSON();
  reportInternal(original ?? error);
  return { message: 'Internal error.', path: error.path, extensions: { code: 'INTERNAL' } };
}

async function applyPlannedFailure(res: ServerResponse, failure: PlannedFailure, contentType: string): Promise<boolean> {
  if (failure.delayMs) await new Promise((resolve) => setTimeout(resolve, failure.delayMs));
  if (res.destroyed) return true;
  if (failure.code) {
    const extensions: Record<string, unknown> = { ...failure.extensions, code: failure.code };
    if (failure.reason !== undefined) extensions.reason = failure.reason;
    if (failure.fields !== undefined) extensions.fields = failure.fields;
    sendJson(res, 200, { data: null, errors: [{ message: `Planned failure: ${failure.code}`, extensions }] }, contentType);
    return true;
  }
  if (failure.status) {
    res.writeHead(failure.status, { 'Content-Type': failure.contentType ?? 'text/plain; charset=utf-8' });
    res.end(failure.body ?? '');
    return true;
  }
  if (failure.malformed) {
    res.writeHead(200, { 'Content-Type': 'application/json; charset=utf-8' });
    res.end('<html><body>Not JSON</body></html>');
    return true;
  }
  return false;
}

export async function handleGraphql(
  req: IncomingMessage,
  res: ServerResponse,
  deps: GraphqlDeps,
  info: GraphqlRequestInfo,
): Promise<void> {
  if (req.method !== 'POST') {
    sendText(res, 405, 'GraphQL requests are POSTed to this address.', { Allow: 'POST, OPTIONS' });
    return;
  }
  const contentType = responseType(req);
  let text: string;
  try {
    text = await readBody(req, GRAPHQL_BODY_LIMIT);
  } catch (error) {
    if (error instanceof BodyTooLarge) sendText(res, 413, error.message);
    else res.destroy();
    return;
  }
  const body = parseBody(text);
  const planned = deps.failures?.take(typeof body === 'string' ? undefined : body.operationName);
  if (typeof body !== 'string') info.operationName = body.operationName;
  if (planned && (await applyPlannedFailure(res, planned, contentType))) return;
  if (typeof body === 'string') return requestError(res, contentType, body);

  let document: DocumentNode;
  try {
    document = parse(body.query);
  } catch (error) {
    return requestError(res, contentType, (error as Error).message);
  }
  const tooCostly = requestCostProblem(document, body.variables);
  if (tooCostly) return requestError(res, contentType, tooCostly);
  const problems = validate(deps.schema, document);
  if (problems.length > 0) {
    sendJson(res, 400, { errors: problems.map((problem) => ({ ...problem.toJSON(), extensions: { code: 'VALIDATION' } })) }, contentType);
    return;
  }
  const operation = getOperationAST(document, body.operationName);
  if (!operation) return requestError(res, contentType, 'Name the operation to run.');
  info.operationName ??= operation.name?.value;
  if (operation.operation === 'subscription') return requestError(res, contentType, 'Subscriptions run over the WebSocket.');

  const result = (await execute({
    schema: deps.schema,
    document,
    variableValues: body.variables,
    operationName: body.operationName,
    contextValue: requestContext(deps.services, req.headers.authorization),
  })) as ExecutionResult;

  if (!('data' in result)) {
    // The variables did not fit the operation: nothing ran.
    const errors = (result.errors ?? []).map((error) => ({ ...error.toJSON(), extensions: { code: 'VALIDATION' } }));
    sendJson(res, 400, { errors }, contentType);
    return;
  }
  const payload: { data: unknown; errors?: GraphQLFormattedError[] } = { data: result.data };
  if (result.errors?.length) payload.errors = result.errors.map((error) => formatError(error, deps.reportInternal));
  sendJson(res, 200, payload, contentType);
}
