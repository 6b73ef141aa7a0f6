// A minimal W3C WebDriver client over fetch, enough to drive the host through WebKitWebDriver.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

export class WebDriverError extends Error {
  constructor(method, path, status, body) {
    const detail = body?.value ?? body;
    super(`WebDriver ${method} ${path} failed (${status}): ${detail?.error ?? ''} ${detail?.message ?? JSON.stringify(detail)}`);
  }
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The driver process and its HTTP endpoint.
export class Driver {
  static async start(binary = '/usr/bin/WebKitWebDriver') {
    const port = await freePort();
    const child = spawn(binary, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (chunk) => { stderr += chunk; });
    const driver = new Driver(child, `http://127.0.0.1:${port}`, () => stderr);
    for (let attempt = 0; attempt < 200; attempt += 1) {
      if (child.exitCode !== null) throw new Error(`WebKitWebDriver exited (${child.exitCode}): ${stderr}`);
      try {
        const status = await driver.request('GET', '/status');
        if (status?.ready !== false) return driver;
      } catch {
        // not listening yet
      }
      await sleep(50);
    }
    child.kill();
    throw new Error(`WebKitWebDriver did not answer on port ${port}: ${stderr}`);
  }

  constructor(child, base, stderr) {
    this.child = child;
    this.base = base;
    this.stderr = stderr;
  }

  async request(method, path, body, { timeout } = {}) {
    const response = await fetch(this.base + path, {
      method,
      signal: timeout ? AbortSignal.timeout(timeout) : undefined,
      headers: body === undefined ? {} : { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await response.text();
    let parsed;
    try {
      parsed = text ? JSON.parse(text) : {};
    } catch {
      parsed = { value: { error: 'unparsable answer', message: text } };
    }
    if (!response.ok) throw new WebDriverError(method, path, response.status, parsed);
    return parsed.value;
  }

  // The driver starts the browser and waits for it to offer automation; a browser that crashes or ignores the
  // request would leave the call hanging, hence the cap.
  async newSession(capabilities) {
    let value;
    try {
      value = await this.request('POST', '/session', { capabilities: { alwaysMatch: capabilities } }, { timeout: 60000 });
    } catch (error) {
      if (error.name !== 'TimeoutError') throw error;
      throw new Error('no automation session within 60 s: the browser exited or did not accept automation');
    }
    return new Session(this, value.sessionId);
  }

  async stop() {
    if (this.child.exitCode !== null) return;
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.child.kill('SIGTERM');
    await exited;
  }
}

// The key under which WebDriver hands over a DOM element.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

function elementId(element) {
  if (typeof element?.[ELEMENT] !== 'string') throw new Error(`not an element reference: ${JSON.stringify(element)}`);
  return element[ELEMENT];
}

// One WebDriver session: the commands the desktop tests use.
export class Session {
  constructor(driver, id) {
    this.driver = driver;
    this.id = id;
  }

  command(method, path, body) {
    return this.driver.request(method, `/session/${this.id}${path}`, body);
  }

  // Runs `script` (a function body) in the page and returns its result; `args` become `arguments`.
  execute(script, args = []) {
    return this.command('POST', '/execute/sync', { script, args });
  }

  // Like execute, but the script finishes by calling the callback passed as its last argument.
  executeAsync(script, args = []) {
    return this.command('POST', '/execute/async', { script, args });
  }

  setTimeouts(timeouts) {
    return this.command('POST', '/timeouts', timeouts);
  }

  url() {
    return this.command('GET', '/url');
  }

  // Element commands take a reference as execute returns it for a DOM element.
  click(element) {
    return this.command('POST', `/element/${elementId(element)}/click`, {});
  }

  clear(element) {
    return this.command('POST', `/element/${elementId(element)}/clear`, {});
  }

  // Types `text` into the element with real key events.
  type(element, text) {
    return this.command('POST', `/element/${elementId(element)}/value`, { text });
  }

  async close() {
    await this.command('DELETE', '');
  }
}
