// A local HTTP server on the bridge's development address (127.0.0.1:4000) whose answers the tests pace:
// a streamed body only moves on when the test releases the next chunk, so streaming is observed, not timed.
import { createServer } from 'node:http';

export const PORT = 4000;
export const ORIGIN = `http://127.0.0.1:${PORT}`;

export class TestServer {
  constructor() {
    this.requests = []; // "METHOD /path" of every request, in arrival order
    this.streams = new Map(); // path -> { write(text), end(), closed: Promise }
    this.waiters = [];
    this.server = createServer((request, response) => this.answer(request, response));
  }

  start() {
    return new Promise((resolve, reject) => {
      this.server.once('error', (error) => {
        reject(error.code === 'EADDRINUSE'
          ? new Error(`port ${PORT} is taken: the bridge tests need it (stop the local clinic service or whatever listens there)`)
          : error);
      });
      this.server.listen(PORT, '127.0.0.1', () => resolve(this));
    });
  }

  stop() {
    this.server.closeAllConnections();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }

  seen(path) {
    return this.requests.some((line) => line.endsWith(` ${path}`));
  }

  // Resolves once a request for `path` arrived, or with false after `ms` (used to show that none comes).
  waitForRequest(path, ms) {
    if (this.seen(path)) return Promise.resolve(true);
    return new Promise((resolve) => {
      const timer = setTimeout(() => resolve(false), ms);
      this.waiters.push({ path, resolve: () => { clearTimeout(timer); resolve(true); } });
    });
  }

  // The open streamed answer for `path` (see /stream/... below), once its request arrived.
  async stream(path) {
    if (!(await this.waitForRequest(path, 10000))) throw new Error(`no request for ${path} reached the test server`);
    return this.streams.get(path);
  }

  answer(request, response) {
    const path = new URL(request.url, ORIGIN).pathname;
    this.requests.push(`${request.method} ${path}`);
    if (path.startsWith('/stream/')) {
      // Headers go out at once; the body is written by the test, chunk by chunk.
      response.writeHead(200, { 'content-type': 'text/plain', 'x-corvane-test': 'streamed' });
      response.flushHeaders();
      const closed = new Promise((resolve) => response.once('close', () => resolve(!response.writableFinished)));
      this.streams.set(path, {
        write: (text) => response.write(text),
        end: () => response.end(),
        closed, // resolves true when the client went away before the body ended
      });
    } else if (path.startsWith('/stall/')) {
      // Never answers; records when the client gives up.
      const closed = new Promise((resolve) => request.socket.once('close', () => resolve(true)));
      this.streams.set(path, { closed });
    } else if (path === '/redirect/outside') {
      response.writeHead(302, { location: 'http://127.0.0.1:4001/elsewhere' }).end();
    } else if (path === '/redirect/inside') {
      response.writeHead(302, { location: '/landing' }).end();
    } else if (path === '/landing') {
      response.writeHead(200, { 'content-type': 'text/plain' }).end('landed');
    } else if (path === '/probe.js') {
      response.writeHead(200, { 'content-type': 'text/javascript' }).end('window.__corvaneProbe = "ran";');
    } else {
      response.writeHead(200, { 'content-type': 'text/html' }).end('<!doctype html><title>Elsewhere</title><p>not the app</p>');
    }
    for (const waiter of this.waiters.filter((item) => item.path === path)) waiter.resolve();
    this.waiters = this.waiters.filter((item) => item.path !== path);
  }
}
