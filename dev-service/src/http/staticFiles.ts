import fs from 'node:fs';
import path from 'node:path';
import type { IncomingMessage, ServerResponse } from 'node:http';
import { sendText } from './send.js';

const CONTENT_TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.map': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.gif': 'image/gif',
  '.webp': 'image/webp',
  '.ico': 'image/x-icon',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.wasm': 'application/wasm',
};

export const CLIENT_NOT_BUILT =
  'The Corvane web client is not built yet. Build it (npm --prefix client run build) and reload this page.\n';

/**
 * The path inside the build folder that a URL path names, or null when the path tries to leave the folder or
 * carries characters no file of ours has (backslashes, NUL, dot segments, bad escapes).
 */
export function confinedPath(root: string, urlPath: string): string | null {
  if (/\\|%5c|%00|\0/i.test(urlPath)) return null;
  let decoded: string;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (/[\\\0]/.test(decoded)) return null;
  const segments = decoded.split('/');
  if (segments.some((segment) => segment === '.' || segment === '..')) return null;
  const resolved = path.resolve(root, `.${decoded}`);
  return resolved === root || resolved.startsWith(root + path.sep) ? resolved : null;
}

function regularFile(file: string, root: string): boolean {
  try {
    const real = fs.realpathSync(file);
    return real.startsWith(root + path.sep) && fs.statSync(real).isFile();
  } catch {
    return false;
  }
}

/** Serves the built web client: its files, and `index.html` for every in-app path that is not a file. */
export function createStaticHandler(clientDir: string, csp: string | null) {
  const root = path.resolve(clientDir);
  const send = (req: IncomingMessage, res: ServerResponse, file: string) => {
    const extension = path.extname(file).toLowerCase();
    const headers: Record<string, string> = {
      'Content-Type': CONTENT_TYPES[extension] ?? 'application/octet-stream',
      'X-Content-Type-Options': 'nosniff',
      'Cache-Control': extension === '.html' ? 'no-cache' : 'public, max-age=3600',
    };
    if (extension === '.html' && csp) headers['Content-Security-Policy'] = csp;
    const content = fs.readFileSync(file);
    headers['Content-Length'] = String(content.length);
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : content);
  };

  return (req: IncomingMessage, res: ServerResponse, pathname: string): void => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      sendText(res, 405, 'Only GET and HEAD are served here.', { Allow: 'GET, HEAD' });
      return;
    }
    let realRoot: string;
    const index = path.join(root, 'index.html');
    try {
      realRoot = fs.realpathSync(root);
      if (!fs.statSync(index).isFile()) throw new Error('no index');
    } catch {
      sendText(res, 503, CLIENT_NOT_BUILT);
      return;
    }
    const file = confinedPath(root, pathname);
    if (!file) {
      sendText(res, 400, 'This address is not allowed.\n');
      return;
    }
    if (regularFile(file, realRoot)) return send(req, res, file);
    if (pathname.startsWith('/assets/')) {
      sendText(res, 404, 'Not found.\n');
      return;
    }
    send(req, res, index);
  };
}
