// The desktop suite in one process, so every test shares one start of the host (the tests from the workspace on,
// last, restart it; closing the window with unsaved changes ends it, so that test comes last of all).
// The bridge tests and the local clinic service both need port 4000: they run one after the other.
import { after } from 'node:test';
import { closeApp } from './lib/app.mjs';

await import('./commands.test.mjs');
await import('./page-policy.test.mjs');
await import('./http-bridge.test.mjs');
await import('./window.test.mjs');
await import('./graphql.test.mjs');
await import('./workspace.test.mjs');
await import('./session.test.mjs');
await import('./shell.test.mjs');
await import('./patients.test.mjs');
await import('./updater.test.mjs');
await import('./unsaved-changes.test.mjs');

after(closeApp);
