import { cleanup } from '@testing-library/react';
import { afterEach } from 'vitest';

// Each test renders into a fresh document.
afterEach(() => cleanup());

// jsdom lays nothing out: the router's scroll reset after a navigation has nothing to scroll.
window.scrollTo = () => undefined;
