// What the page may load and where it may go: the content security policy and the navigation policy.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { APP_ORIGIN, app } from './lib/app.mjs';
import { ORIGIN, TestServer } from './lib/test-server.mjs';

// Runs in the page: performs one attempt, then reports the policy violations it caused and what it left behind.
// The attempt resolves once the engine reported on it (violation, error or load), so nothing is left to a delay.
const ATTEMPT = `
  const [kind, address, done] = arguments;
  const violations = [];
  const onViolation = (event) => violations.push({ directive: event.effectiveDirective, blocked: event.blockedURI });
  document.addEventListener('securitypolicyviolation', onViolation);
  const finish = (outcome) => setTimeout(() => {
    document.removeEventListener('securitypolicyviolation', onViolation);
    done({ outcome, violations, probe: window.__corvaneProbe ?? null });
  }, 0);
  const settled = new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', () => resolve('violation'), { once: true });
  });
  if (kind === 'inline-script') {
    const script = document.createElement('script');
    script.textContent = 'window.__corvaneProbe = "ran";';
    document.head.append(script);
    settled.then(finish);
    Promise.resolve().then(() => { if (window.__corvaneProbe) finish('ran'); });
  } else if (kind === 'script') {
    const script = document.createElement('script');
    script.src = address;
    script.onload = () => finish('loaded');
    script.onerror = () => settled.then(finish);
    document.head.append(script);
  } else if (kind === 'socket') {
    try {
      const socket = new WebSocket(address);
      socket.onopen = () => { socket.close(); finish('open'); };
      socket.onerror = () => finish('error');
      settled.then(() => finish('violation'));
    } catch (error) {
      settled.then(() => finish('threw ' + error.name));
    }
  } else if (kind === 'image') {
    const image = new Image();
    image.onload = () => finish('loaded');
    image.onerror = () => finish('error');
    image.src = address;
  }
`;

describe('page policy', () => {
  const server = new TestServer();
  before(() => server.start());
  after(() => server.stop());

  it('blocks inline scripts, foreign scripts and sockets to foreign hosts', async () => {
    const host = await app();
    await host.run('delete window.__corvaneProbe');

    const inline = await host.runAsync(ATTEMPT, ['inline-script', null]);
    assert.equal(inline.probe, null, 'an inline script ran');
    assert.deepEqual(inline.violations.map((item) => item.directive), ['script-src-elem']);

    const foreign = await host.runAsync(ATTEMPT, ['script', `${ORIGIN}/probe.js`]);
    assert.equal(foreign.probe, null, 'a script from another origin ran');
    assert.deepEqual(foreign.violations, [{ directive: 'script-src-elem', blocked: `${ORIGIN}/probe.js` }]);
    assert.equal(server.seen('/probe.js'), false, 'the foreign script was even requested');

    for (const address of ['ws://127.0.0.1:4001/live', 'wss://sockets.example.net/live']) {
      const socket = await host.runAsync(ATTEMPT, ['socket', address]);
      assert.deepEqual(socket.violations.map((item) => item.directive), ['connect-src'], address);
      assert.notEqual(socket.outcome, 'open', address);
    }
  });

  it('lets through what the policy lists (the development socket, data: images)', async () => {
    const host = await app();
    // Nothing answers web sockets on the test server, so the socket fails, but not because of the policy.
    const socket = await host.runAsync(ATTEMPT, ['socket', 'ws://127.0.0.1:4000/graphql']);
    assert.deepEqual(socket, { outcome: 'error', violations: [], probe: null });
    const pixel = 'data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==';
    assert.deepEqual(await host.runAsync(ATTEMPT, ['image', pixel]), { outcome: 'loaded', violations: [], probe: null });
  });

  it('refuses navigation to another origin: the window stays the app and keeps its commands', async () => {
    const host = await app();
    await host.run('window.__corvaneStayed = true');

    // Every way a page can send the window elsewhere: an address change, a link, a form and a new window. Each one
    // is given its time to reach the server, which is where a navigation that got through would show.
    const attempts = [
      ['/by-location', (url) => host.run(`location.href = ${JSON.stringify(url)}`)],
      ['/by-link', (url) => host.run(`
        const link = document.createElement('a');
        link.href = ${JSON.stringify(url)};
        document.body.append(link);
        link.click();
        link.remove();
      `)],
      ['/by-form', (url) => host.run(`
        const form = document.createElement('form');
        form.method = 'GET';
        form.action = ${JSON.stringify(url)};
        document.body.append(form);
        form.submit();
        form.remove();
      `)],
      ['/by-window-open', (url) => host.run(`window.open(${JSON.stringify(url)}, '_blank')`)],
    ];
    for (const [path, navigate] of attempts) {
      await navigate(`${ORIGIN}${path}`);
      assert.equal(await server.waitForRequest(path, 1500), false, `the window loaded ${path}`);
    }
    assert.ok((await host.url()).startsWith(`${APP_ORIGIN}/`), await host.url());
    assert.equal(await host.run('return window.__corvaneStayed === true'), true, 'the app document was replaced');
    assert.deepEqual(await host.invoke('version'), { ok: true, value: '0.1.1' });
  });

  it('refuses a frame from another origin', async () => {
    const host = await app();
    const violations = await host.runAsync(`
      const done = arguments[arguments.length - 1];
      const violations = [];
      const frame = document.createElement('iframe');
      let finished = false;
      const onViolation = (event) => { violations.push(event.effectiveDirective); finish(); };
      const finish = () => setTimeout(() => {
        if (finished) return;
        finished = true;
        document.removeEventListener('securitypolicyviolation', onViolation);
        frame.remove();
        done(violations);
      }, 0);
      document.addEventListener('securitypolicyviolation', onViolation);
      // A frame the policy let through would load; one refused by the host alone may never report, hence the cap.
      frame.addEventListener('load', finish);
      setTimeout(finish, 3000);
      frame.src = ${JSON.stringify(`${ORIGIN}/framed`)};
      document.body.append(frame);
    `);
    assert.equal(await server.waitForRequest('/framed', 1500), false, 'the foreign frame was loaded');
    assert.deepEqual(violations, ['frame-src']);
    assert.ok((await host.url()).startsWith(`${APP_ORIGIN}/`), await host.url());
  });
});
