import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';

// The entry page as the host embeds it: its production policy runs no inline script, and the first frame must
// paint from the page itself before the module script has loaded.
const page = readFileSync(join(import.meta.dirname, 'index.html'), 'utf8');

describe('entry page', () => {
  it('loads every script from its own origin, none inline', () => {
    const scripts = [...page.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/g)];
    expect(scripts.length).toBeGreaterThan(0);
    for (const [, attributes, body] of scripts) {
      expect(attributes).toMatch(/\bsrc="\/[^/"][^"]*"/);
      expect(body?.trim()).toBe('');
    }
  });

  it('has no inline event handlers', () => {
    expect(page).not.toMatch(/\son[a-z]+=/i);
  });

  it('paints a frame inside the root element that the app replaces', () => {
    const root = /<div id="root">([\s\S]*)<\/div>\s*<\/body>/.exec(page)?.[1] ?? '';
    expect(root).toContain('class="first-frame"');
    expect(root).toMatch(/<svg\b/);
  });
});
