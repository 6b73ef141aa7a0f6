import fs from 'node:fs';
import path from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { CLIENT_NOT_BUILT } from '../src/http/staticFiles.js';
import { rawGet, startHarness, tempDir, type Harness } from './harness.js';

const CSP = "default-src 'self'; object-src 'none'";

describe('the built web client', () => {
  let h: Harness;
  let dist: string;
  beforeAll(async () => {
    const dir = tempDir();
    dist = path.join(dir, 'dist');
    fs.mkdirSync(path.join(dist, 'assets'), { recursive: true });
    fs.writeFileSync(path.join(dist, 'index.html'), '<!doctype html><title>Corvane</title>');
    fs.writeFileSync(path.join(dist, 'assets', 'app.js'), 'console.log(1)');
    fs.writeFileSync(path.join(dist, 'assets', 'font.woff2'), 'woff2');
    fs.writeFileSync(path.join(dir, 'secret.txt'), 'SECRET');
    h = await startHarness({ clientDir: dist, csp: CSP });
  });
  afterAll(() => h.close());

  it.each([
    ['/', 'text/html; charset=utf-8', '<!doctype html>'],
    ['/assets/app.js', 'text/javascript; charset=utf-8', 'console.log(1)'],
    ['/assets/font.woff2', 'font/woff2', 'woff2'],
    ['/patients/42/edit', 'text/html; charset=utf-8', '<!doctype html>'],
    ['/auth/link?token=abc', 'text/html; charset=utf-8', '<!doctype html>'],
  ])('answers %s with its content type', async (address, type, start) => {
    const answer = await rawGet(h.url, address);
    expect(answer.status).toBe(200);
    expect(answer.headers['content-type']).toBe(type);
    expect(answer.body.startsWith(start)).toBe(true);
  });

  it('sends the content security policy with pages only', async () => {
    expect((await rawGet(h.url, '/calendar')).headers['content-security-policy']).toBe(CSP);
    expect((await rawGet(h.url, '/assets/app.js')).headers['content-security-policy']).toBeUndefined();
  });

  it('answers a missing asset with 404 rather than the page', async () => {
    expect((await rawGet(h.url, '/assets/missing.js')).status).toBe(404);
  });

  it.each([
    '/../secret.txt',
    '/%2e%2e/secret.txt',
    '/%2E%2E%2Fsecret.txt',
    '/assets/..%2f..%2fsecret.txt',
    '/..%5csecret.txt',
    '/assets\\..\\..\\secret.txt',
    '/index.html%00.js',
    '/%ff',
  ])('refuses %s', async (address) => {
    const answer = await rawGet(h.url, address);
    expect(answer.status).toBe(400);
    expect(answer.body).not.toContain('SECRET');
  });

  it('never logs the query string of a page address', async () => {
    await rawGet(h.url, '/auth/reset?token=very-secret-token');
    expect(h.logs.join('\n')).not.toContain('very-secret-token');
    expect(h.logs.at(-1)).toMatch(/^GET \/auth\/reset 200 \d+ms$/);
  });
});

describe('before the web client is built', () => {
  it('explains itself with 503 while GraphQL still answers', async () => {
    const h = await startHarness();
    try {
      const answer = await rawGet(h.url, '/');
      expect([answer.status, answer.body]).toEqual([503, CLIENT_NOT_BUILT]);
      expect((await h.gql('query Ping { ping }')).data).toEqual({ ping: true });
    } finally {
      await h.close();
    }
  });
});
