import { ERROR_CODES, type ErrorCode } from '../../src/gql/contract';

// The client's one error value and the code sets every screen branches on.

/** Codes only the client produces: no answer at all, or an error without a known code. */
export const CLIENT_ERROR_CODES = ['NETWORK', 'UNKNOWN'] as const;

/** Every code an `ApiError` carries: the schema's `ErrorCode` enum. */
export const API_ERROR_CODES = ERROR_CODES;

export type ApiErrorCode = ErrorCode;
export type ServerErrorCode = Exclude<ErrorCode, (typeof CLIENT_ERROR_CODES)[number]>;

/** Codes the server may send in a GraphQL error's `extensions.code`. */
export const SERVER_ERROR_CODES: readonly ServerErrorCode[] = ERROR_CODES.filter(
  (code): code is ServerErrorCode => !(CLIENT_ERROR_CODES as readonly string[]).includes(code),
);

export type ApiErrorExtensions = Readonly<Record<string, unknown>>;

const serverCodes: ReadonlySet<string> = new Set(SERVER_ERROR_CODES);

export function isServerErrorCode(value: unknown): value is ServerErrorCode {
  return typeof value === 'string' && serverCodes.has(value);
}

export class ApiError extends Error {
  override readonly name = 'ApiError';
  readonly code: ApiErrorCode;
  readonly extensions: ApiErrorExtensions;

  constructor(code: ApiErrorCode, extensions: ApiErrorExtensions = {}) {
    super(code);
    this.code = code;
    this.extensions = extensions;
  }
}

/** Thrown by the application route when the session cannot be checked because the server is out of reach. */
export class UnreachableError extends Error {
  override readonly name = 'UnreachableError';

  constructor() {
    super('UNREACHABLE');
  }
}

const terminalSessionCodes: ReadonlySet<ApiErrorCode> = new Set<ApiErrorCode>([
  'UNAUTHENTICATED',
  'USER_DISABLED',
  'MUST_RESET_PASSWORD',
]);

/** Codes that end the session when the server answers a request with them. */
export function isTerminalSessionCode(code: ApiErrorCode): code is 'UNAUTHENTICATED' | 'USER_DISABLED' | 'MUST_RESET_PASSWORD' {
  return terminalSessionCodes.has(code);
}

const unreachableCodes: ReadonlySet<ApiErrorCode> = new Set<ApiErrorCode>([
  'NETWORK',
  'INTERNAL',
  'RATE_LIMITED',
  'SERVICE_UNAVAILABLE',
]);

/** True for failures that say the server could not be reached or could not answer, not that it refused. */
export function isUnreachable(error: unknown): boolean {
  if (error instanceof UnreachableError) return true;
  return error instanceof ApiError && unreachableCodes.has(error.code);
}

/** The first GraphQL error that carries a server code decides; a list without one is UNKNOWN. */
export function apiErrorFromGraphqlErrors(errors: readonly unknown[]): ApiError {
  for (const error of errors) {
    const extensions = extensionsOf(error);
    if (extensions && isServerErrorCode(extensions['code'])) return new ApiError(extensions['code'], extensions);
  }
  return new ApiError('UNKNOWN');
}

function extensionsOf(error: unknown): Record<string, unknown> | undefined {
  if (!isRecord(error)) return undefined;
  const extensions = error['extensions'];
  return isRecord(extensions) ? extensions : undefined;
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
