// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from 'vitest';
import { applyDocumentLook } from './documentAttributes';

/** Animation frames the test runs by hand. */
function frames() {
  let queue: (() => void)[] = [];
  return {
    schedule: (callback: () => void) => {
      queue.push(callback);
    },
    run() {
      const due = queue;
      queue = [];
      for (const callback of due) callback();
    },
  };
}

describe('document attributes', () => {
  let root: HTMLElement;
  beforeEach(() => {
    root = document.createElement('html');
  });

  const attributes = () => ({
    lang: root.getAttribute('lang'),
    dir: root.getAttribute('dir'),
    theme: root.getAttribute('data-theme'),
    switching: root.hasAttribute('data-theme-switching'),
  });

  it.each([
    ['en', 'light', 'ltr'],
    ['ar', 'dark', 'rtl'],
  ] as const)('sets %s, %s and its direction at once, without the switching marker on the first theme', (locale, theme, dir) => {
    const clock = frames();
    applyDocumentLook(root, { locale, theme }, clock.schedule);
    expect(attributes()).toEqual({ lang: locale, dir, theme, switching: false });
  });

  it('marks a theme change for exactly two animation frames', () => {
    const clock = frames();
    applyDocumentLook(root, { locale: 'en', theme: 'light' }, clock.schedule);
    applyDocumentLook(root, { locale: 'en', theme: 'dark' }, clock.schedule);
    expect(attributes()).toMatchObject({ theme: 'dark', switching: true });
    clock.run();
    expect(attributes().switching).toBe(true);
    clock.run();
    expect(attributes().switching).toBe(false);
  });

  it('does not mark a language change that keeps the theme', () => {
    const clock = frames();
    applyDocumentLook(root, { locale: 'en', theme: 'dark' }, clock.schedule);
    applyDocumentLook(root, { locale: 'ar', theme: 'dark' }, clock.schedule);
    expect(attributes()).toEqual({ lang: 'ar', dir: 'rtl', theme: 'dark', switching: false });
  });

  it('keeps the marker for two frames after the last of several quick switches', () => {
    const clock = frames();
    applyDocumentLook(root, { locale: 'en', theme: 'light' }, clock.schedule);
    applyDocumentLook(root, { locale: 'en', theme: 'dark' }, clock.schedule);
    clock.run();
    applyDocumentLook(root, { locale: 'en', theme: 'light' }, clock.schedule);
    applyDocumentLook(root, { locale: 'en', theme: 'dark' }, clock.schedule);
    clock.run();
    expect(attributes().switching).toBe(true);
    clock.run();
    expect(attributes().switching).toBe(false);
  });
});
