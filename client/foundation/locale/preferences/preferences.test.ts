// @vitest-environment jsdom
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultLocale, parsePreferences, resolveTheme, type Preferences } from './preferences';

// [stored record, browser language, preferences read from it]
const CASES: [string | null, string, Preferences][] = [
  [null, 'en-US', { theme: 'system', locale: 'en' }],
  [null, 'ar-IQ', { theme: 'system', locale: 'ar' }],
  [null, 'AR_sa', { theme: 'system', locale: 'ar' }],
  [null, 'fr-FR', { theme: 'system', locale: 'en' }],
  [null, '', { theme: 'system', locale: 'en' }],
  ['{"theme":"dark","locale":"ar"}', 'en-US', { theme: 'dark', locale: 'ar' }],
  ['{"theme":"light","locale":"en"}', 'ar', { theme: 'light', locale: 'en' }],
  ['not json', 'ar', { theme: 'system', locale: 'ar' }],
  ['', 'en', { theme: 'system', locale: 'en' }],
  ['null', 'en', { theme: 'system', locale: 'en' }],
  ['["dark","ar"]', 'en', { theme: 'system', locale: 'en' }],
  ['"dark"', 'en', { theme: 'system', locale: 'en' }],
  // Each field falls back on its own.
  ['{"theme":"dark","locale":"fr"}', 'ar', { theme: 'dark', locale: 'ar' }],
  ['{"theme":"sepia","locale":"ar"}', 'en', { theme: 'system', locale: 'ar' }],
  ['{"theme":"Dark","locale":"AR"}', 'en', { theme: 'system', locale: 'en' }],
  ['{"theme":1,"locale":null}', 'en', { theme: 'system', locale: 'en' }],
  ['{"locale":"ar"}', 'en', { theme: 'system', locale: 'ar' }],
];

describe('reading the stored preferences', () => {
  it.each(CASES)('%j with the browser in %j reads as %j', (stored, browser, expected) => {
    expect(parsePreferences(stored, defaultLocale(browser))).toEqual(expected);
  });

  it('defaults to English without a browser language', () => {
    expect(defaultLocale(undefined)).toBe('en');
  });

  it.each([
    ['light', false, 'light'],
    ['light', true, 'light'],
    ['dark', false, 'dark'],
    ['system', false, 'light'],
    ['system', true, 'dark'],
  ] as const)('shows theme %s as %s when the system is dark: %s', (theme, systemDark, shown) => {
    expect(resolveTheme(theme, systemDark)).toBe(shown);
  });
});

describe('the pre-paint script', () => {
  const script = readFileSync(join(import.meta.dirname, '../../../public/preferences-boot.js'), 'utf8');
  const root = document.documentElement;

  afterEach(() => {
    localStorage.clear();
    root.removeAttribute('lang');
    root.removeAttribute('dir');
    root.removeAttribute('data-theme');
  });

  function boot(stored: string | null, browser: string, systemDark: boolean): void {
    if (stored !== null) localStorage.setItem('corvane.preferences', stored);
    vi.spyOn(navigator, 'language', 'get').mockReturnValue(browser);
    vi.stubGlobal('matchMedia', (query: string) => ({ matches: systemDark && query === '(prefers-color-scheme: dark)' }));
    try {
      new Function(script)();
    } finally {
      vi.unstubAllGlobals();
    }
  }

  it.each(CASES)('agrees with the client on %j with the browser in %j', (stored, browser, expected) => {
    for (const systemDark of [false, true]) {
      boot(stored, browser, systemDark);
      expect([root.lang, root.dir, root.dataset['theme']]).toEqual([
        expected.locale,
        expected.locale === 'ar' ? 'rtl' : 'ltr',
        resolveTheme(expected.theme, systemDark),
      ]);
    }
  });

  it('keeps the defaults when the store cannot be read', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    boot(null, 'ar', true);
    expect([root.lang, root.dir, root.dataset['theme']]).toEqual(['ar', 'rtl', 'dark']);
  });
});
