import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { DEFAULTS } from '../src/paths.js';
import { startServer, type RunningServer, type ServerOptions } from '../src/server.js';

export const DEMO = { companyLogin: 'demo', password: 'Demo#2026' };

export interface Harness {
  server: RunningServer;
  url: string;
  dir: string;
  logs: string[];
  warnings: string[];
  gql<T = Record<string, unknown>>(query: string, variables?: Record<string, unknown>, token?: string): Promise<GqlAnswer<T>>;
  control(method: string, name: string, body?: unknown): Promise<{ status: number; json: unknown; text: string }>;
  close(): Promise<void>;
}

export interface GqlError {
  message: string;
  extensions: Record<string, unknown> & { code?: string };
}

export interface GqlAnswer<T> {
  status: number;
  contentType: string;
  data: T | null;
  errors?: GqlError[];
}

export function tempDir(): string {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'corvane-service-'));
}

/** A real server on a free port with a fresh database in a temporary folder. */
export async function startHarness(overrides: Partial<ServerOptions> = {}): Promise<Harness> {
  const dir = tempDir();
  const logs: string[] = [];
  const warnings: string[] = [];
  const server = await startServer({
    host: '127.0.0.1',
    port: 0,
    dbPath: path.join(dir, 'clinic.sqlite'),
    schemaDir: DEFAULTS.schemaDir,
    clientDir: path.join(dir, 'client-dist'),
    csp: null,
    testControls: true,
    env: {},
    log: (line) => logs.push(line),
    warn: (line) => warnings.push(line),
    ...overrides,
  });
  const url = server.url;
  return {
    server,
    url,
    dir,
    logs,
    warnings,
    async gql(query, variables = {}, token) {
      const operationName = /^\s*(?:query|mutation)\s+(\w+)/.exec(query)?.[1];
      const response = await fetch(`${url}/graphql`, {
        method: 'POST',
        headers: {
          'content-type': 'application/json',
          accept: 'application/graphql-response+json, application/json;q=0.9',
          ...(token ? { authorization: `Bearer ${token}` } : {}),
        },
        body: JSON.stringify({ query, variables, operationName }),
      });
      const body = (await response.json()) as { data?: unknown; errors?: GqlError[] };
      return {
        status: response.status,
        contentType: response.headers.get('content-type') ?? '',
        data: (body.data ?? null) as never,
        errors: body.errors,
      };
    },
    async control(method, name, body) {
      const response = await fetch(`${url}/__test/${name}`, {
        method,
        headers: body === undefined ? {} : { 'content-type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
      const text = await response.text();
      let json: unknown = null;
      try {
        json = JSON.parse(text);
      } catch {
        json = null;
      }
      return { status: response.status, json, text };
    },
    async close() {
      await server.close();
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

/** A GET with the path sent exactly as written (fetch would normalise dot segments and backslashes). */
export function rawGet(url: string, rawPath: string): Promise<{ status: number; headers: http.IncomingHttpHeaders; body: string }> {
  const { hostname, port } = new URL(url);
  return new Promise((resolve, reject) => {
    const req = http.request({ hostname, port, path: rawPath, method: 'GET' }, (res) => {
      const chunks: Buffer[] = [];
      res.on('data', (chunk: Buffer) => chunks.push(chunk));
      res.on('end', () => resolve({ status: res.statusCode ?? 0, headers: res.headers, body: Buffer.concat(chunks).toString('utf8') }));
    });
    req.on('error', reject);
    req.end();
  });
}

export const SIGN_IN = `mutation SignIn($input: SignInInput!) {
  signIn(input: $input) {
    __typename
    ... on SignInSuccess { accessToken refreshToken expiresIn user { id name username } }
    ... on SignInRequires2FA { challengeToken }
  }
}`;

export const CONFIRM_2FA = `mutation ConfirmTwoFactorToken($challengeToken: String!, $code: String!, $deviceName: String) {
  confirmTwoFactorToken(challengeToken: $challengeToken, code: $code, deviceName: $deviceName) { accessToken refreshToken expiresIn }
}`;

export const REFRESH = `mutation RefreshSession($refreshToken: String!) {
  refreshSession(refreshToken: $refreshToken) { accessToken refreshToken expiresIn user { id name username } }
}`;

export const ME = `query Me {
  me {
    companyId
    user { id name username email isOwner hideAnalytics }
    company { id name loginName currency timeZone brandColor brandTextColor }
    group { id name hideDashboardDates }
    permissions
    branches { id name }
    previewGroup { id }
    analyticsVisible
    messagingAvailable
  }
}`;

export interface SignInData {
  signIn: { __typename: string; accessToken?: string; refreshToken?: string; expiresIn?: number; challengeToken?: string };
}

export function signInVariables(identifier: string, password = DEMO.password) {
  return { input: { companyLogin: DEMO.companyLogin, identifier, password, deviceName: 'Corvane web · Chrome · Linux' } };
}

export function codeOf(answer: { errors?: GqlError[] }): string | undefined {
  return answer.errors?.[0]?.extensions.code;
}

/** The token in the link of the newest outbox e-mail to this address. */
export async function tokenFromOutbox(harness: Harness, to: string): Promise<string> {
  const { json } = await harness.control('GET', 'outbox');
  const messages = (json as { messages: { to: string; link: string | null }[] }).messages.filter((m) => m.to === to);
  const link = messages.at(-1)?.link;
  if (!link) throw new Error(`no e-mail with a link to ${to}`);
  return new URL(link).searchParams.get('token') ?? '';
}
