// Failures a test asks for: each is applied once, to the next GraphQL request (or the next one with its operation name).
export interface PlannedFailure {
  operationName?: string;
  /** Wait this long before answering (applied before any other form). */
  delayMs?: number;
  /** A GraphQL error with this code and details. */
  code?: string;
  reason?: string;
  fields?: string[];
  extensions?: Record<string, unknown>;
  /** A non-GraphQL HTTP answer. */
  status?: number;
  body?: string;
  contentType?: string;
  /** A body that is not JSON. */
  malformed?: true;
}

const MAX_DELAY_MS = 120_000;

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Checks a request body of `fail-next`; the planned failure, or the text of what is wrong with it. */
export function parsePlannedFailure(value: unknown): PlannedFailure | string {
  if (!isObject(value)) return 'expected a JSON object';
  const failure: PlannedFailure = {};
  if (value.operationName !== undefined) {
    if (typeof value.operationName !== 'string' || !value.operationName) return 'operationName must be a non-empty string';
    failure.operationName = value.operationName;
  }
  if (value.delayMs !== undefined) {
    if (!Number.isInteger(value.delayMs) || (value.delayMs as number) < 0 || (value.delayMs as number) > MAX_DELAY_MS) {
      return `delayMs must be a whole number from 0 to ${MAX_DELAY_MS}`;
    }
    failure.delayMs = value.delayMs as number;
  }
  const forms = ['code', 'status', 'malformed'].filter((name) => value[name] !== undefined);
  if (forms.length > 1) return 'give one of code, status or malformed';
  if (forms.length === 0 && failure.delayMs === undefined) return 'give one of code, status, malformed or delayMs';
  if (value.code !== undefined) {
    if (typeof value.code !== 'string' || !/^[A-Z][A-Z0-9_]*$/.test(value.code)) return 'code must be an upper-case code';
    failure.code = value.code;
    if (value.reason !== undefined) {
      if (typeof value.reason !== 'string') return 'reason must be a string';
      failure.reason = value.reason;
    }
    if (value.fields !== undefined) {
      if (!Array.isArray(value.fields) || !value.fields.every((field) => typeof field === 'string')) {
        return 'fields must be a list of strings';
      }
      failure.fields = value.fields as string[];
    }
    if (value.extensions !== undefined) {
      if (!isObject(value.extensions)) return 'extensions must be an object';
      failure.extensions = value.extensions;
    }
  }
  if (value.status !== undefined) {
    if (!Number.isInteger(value.status) || (value.status as number) < 200 || (value.status as number) > 599) {
      return 'status must be an HTTP status from 200 to 599';
    }
    failure.status = value.status as number;
    if (value.body !== undefined) {
      if (typeof value.body !== 'string') return 'body must be a string';
      failure.body = value.body;
    }
    if (value.contentType !== undefined) {
      if (typeof value.contentType !== 'string' || /[\r\n]/.test(value.contentType)) return 'contentType must be one line';
      failure.contentType = value.contentType;
    }
  }
  if (value.malformed !== undefined) {
    if (value.malformed !== true) return 'malformed must be true';
    failure.malformed = true;
  }
  return failure;
}

export class FailureQueue {
  private planned: PlannedFailure[] = [];

  add(failure: PlannedFailure): void {
    this.planned.push(failure);
  }

  /** Removes and returns the first planned failure meant for a request with this operation name. */
  take(operationName: string | undefined): PlannedFailure | undefined {
    const index = this.planned.findIndex((failure) => !failure.operationName || failure.operationName === operationName);
    return index < 0 ? undefined : this.planned.splice(index, 1)[0];
  }

  clear(): void {
    this.planned = [];
  }
}
