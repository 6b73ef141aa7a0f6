// For tests that run in a document (jsdom) only.
import { cleanup, configure } from '@testing-library/react';
import { afterEach } from 'vitest';

// Each test renders into a fresh document.
afterEach(() => cleanup());

// Waiting for the page to reach a state gives up later than the library's default second: on a machine shared with
// other builds a whole page can take longer than that to settle. Nothing waits longer than its state needs.
configure({ asyncUtilTimeout: 5_000 });

// jsdom lays nothing out: the router's scroll reset after a navigation has nothing to scroll.
window.scrollTo = () => undefined;
