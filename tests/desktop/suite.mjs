// The desktop suite in one process, so every test shares one start of the host (the session and shell tests, last,
// restart it).
// The bridge tests and the local clinic service both need port 4000: they run one after the other.
import { after } from 'node:test';
import { closeApp } from './lib/app.mjs';

await import('./commands.test.mjs');
await import('./page-policy.test.mjs');
await import('./http-bridge.test.mjs');
await import('./window.test.mjs');
await import('./graphql.test.mjs');
await import('./session.test.mjs');
await import('./shell.test.mjs');

after(closeApp);
