import { act, fireEvent, render, renderHook, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LanguageSwitch } from '../locale/preferences/LanguageSwitch';
import { ThemeSwitch } from '../locale/preferences/ThemeSwitch';
import { usePreferences } from '../locale/preferences/usePreferences';
import { setBrandColours } from '../shell/brand/brandStore';
import { I18nProvider } from './I18nProvider';
import type { Language } from './languages';
import { useLocale } from './useLocale';

const root = document.documentElement;

/** The operating system's dark-mode setting as `matchMedia` reports it, switchable by the test. */
function stubSystemDarkMode(dark: boolean) {
  const listeners = new Set<() => void>();
  const query = {
    matches: dark,
    addEventListener: (_type: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_type: string, listener: () => void) => listeners.delete(listener),
  };
  vi.stubGlobal('matchMedia', () => query);
  return (next: boolean) => {
    query.matches = next;
    act(() => listeners.forEach((listener) => listener()));
  };
}

/** Animation frames the test runs by hand. */
function holdFrames() {
  let queue: FrameRequestCallback[] = [];
  vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => queue.push(callback));
  return () => {
    const due = queue;
    queue = [];
    due.forEach((callback) => callback(0));
  };
}

function Retry() {
  const { t } = useLocale();
  return <button>{t('common.retry')}</button>;
}

function renderApp(locale: Language = 'en') {
  return render(
    <I18nProvider locale={locale}>
      <LanguageSwitch />
      <ThemeSwitch />
      <Retry />
    </I18nProvider>,
  );
}

const look = () => ({ lang: root.lang, dir: root.dir, theme: root.dataset['theme'], switching: 'themeSwitching' in root.dataset });

describe('I18nProvider with the device preferences', () => {
  beforeEach(() => {
    for (const name of ['lang', 'dir', 'data-theme', 'data-theme-switching']) root.removeAttribute(name);
  });
  afterEach(() => {
    localStorage.clear();
    vi.unstubAllGlobals();
  });

  it('translates in the stored language rather than the browser default, and sets the page to match', () => {
    stubSystemDarkMode(true);
    localStorage.setItem('corvane.preferences', '{"locale":"ar","theme":"light"}');
    renderApp('en');
    expect(screen.getByRole('button', { name: 'حاول مرة أخرى' })).toBeTruthy();
    expect(look()).toEqual({ lang: 'ar', dir: 'rtl', theme: 'light', switching: false });
  });

  it('uses the given default language and the system theme when nothing is stored', () => {
    stubSystemDarkMode(true);
    renderApp('ar');
    expect(look()).toEqual({ lang: 'ar', dir: 'rtl', theme: 'dark', switching: false });
    expect(screen.getByRole('radio', { name: 'حسب النظام' })).toHaveProperty('checked', true);
  });

  it('switches the language from the switch, stores it and mirrors the page', () => {
    stubSystemDarkMode(false);
    renderApp('en');
    const group = screen.getByRole('radiogroup', { name: 'Language' });
    expect(group.textContent).toContain('English');
    fireEvent.click(screen.getByRole('radio', { name: 'العربية' }));
    expect(screen.getByRole('button', { name: 'حاول مرة أخرى' })).toBeTruthy();
    expect(screen.getByRole('radiogroup', { name: 'اللغة' })).toBeTruthy();
    expect(look()).toMatchObject({ lang: 'ar', dir: 'rtl', switching: false });
    expect(JSON.parse(localStorage.getItem('corvane.preferences') ?? 'null')).toEqual({ theme: 'system', locale: 'ar' });
  });

  it('marks a theme switch for two frames, and follows the system setting live only under "Match system"', () => {
    const setSystemDark = stubSystemDarkMode(false);
    const nextFrame = holdFrames();
    renderApp('en');
    expect(screen.getByRole('radiogroup', { name: 'Theme' })).toBeTruthy();
    expect(look()).toMatchObject({ theme: 'light', switching: false });

    fireEvent.click(screen.getByRole('radio', { name: 'Dark' }));
    expect(look()).toMatchObject({ theme: 'dark', switching: true });
    nextFrame();
    expect(look().switching).toBe(true);
    nextFrame();
    expect(look().switching).toBe(false);

    setSystemDark(true);
    fireEvent.click(screen.getByRole('radio', { name: 'Match system' }));
    expect(look()).toMatchObject({ theme: 'dark', switching: false });
    setSystemDark(false);
    expect(look()).toMatchObject({ theme: 'light', switching: true });

    fireEvent.click(screen.getByRole('radio', { name: 'Light' }));
    setSystemDark(true);
    expect(look().theme).toBe('light');
    expect(JSON.parse(localStorage.getItem('corvane.preferences') ?? 'null')).toEqual({ theme: 'light', locale: 'en' });
  });

  it('gives each switch its own radio name, so the arrow keys move within one switch only', () => {
    stubSystemDarkMode(false);
    renderApp('en');
    const light = screen.getByRole('radio', { name: 'Light' });
    expect(light.getAttribute('name')).toBe(screen.getByRole('radio', { name: 'Dark' }).getAttribute('name'));
    expect(light.getAttribute('name')).not.toBe(screen.getByRole('radio', { name: 'English' }).getAttribute('name'));
  });

  it('usePreferences throws outside the provider', () => {
    expect(() => renderHook(() => usePreferences())).toThrow('usePreferences needs an I18nProvider above it');
  });
});

const ACCENT_PROPERTIES = ['--accent', '--accent-hover', '--on-accent', '--accent-tint', '--accent-text'];
const accentProperties = () => ACCENT_PROPERTIES.map((property) => root.style.getPropertyValue(property));

describe('I18nProvider with the clinic’s brand colours', () => {
  afterEach(() => {
    act(() => setBrandColours(null));
    localStorage.clear();
    vi.unstubAllGlobals();
  });

  it('puts the accent colours for the theme on the page, recomputes them on a theme switch and removes them when cleared', () => {
    stubSystemDarkMode(false);
    renderApp('en');
    expect(accentProperties()).toEqual(['', '', '', '', '']);

    act(() => setBrandColours({ brandColor: '#ff0', brandTextColor: null }));
    expect(accentProperties()).toEqual(['#FFFF00', '#FFFF26', '#0F172A', '#FFFFE0', '#737300']);

    fireEvent.click(screen.getByRole('radio', { name: 'Dark' }));
    expect(accentProperties()).toEqual(['#FFFF00', '#FFFF26', '#0F172A', '#4E4E16', '#FFFF00']);

    act(() => setBrandColours({ brandColor: '#FF8800', brandTextColor: '#FFFFFF' }));
    expect(root.style.getPropertyValue('--accent')).toBe('#B35F00');

    act(() => setBrandColours(null));
    expect(accentProperties()).toEqual(['', '', '', '', '']);
  });

  it('applies colours set before it mounts, leaves the defaults for colours that are not hex, and cleans up on unmount', () => {
    stubSystemDarkMode(true);
    setBrandColours({ brandColor: '#0B1F3A', brandTextColor: null });
    const { unmount } = renderApp('en');
    expect(accentProperties()).toEqual(['#0B1F3A', '#091A31', '#FFFFFF', '#181D23', '#858F9D']);

    act(() => setBrandColours({ brandColor: '#0B1F3A', brandTextColor: 'white' }));
    expect(accentProperties()).toEqual(['', '', '', '', '']);

    act(() => setBrandColours({ brandColor: '#0B1F3A', brandTextColor: null }));
    unmount();
    expect(accentProperties()).toEqual(['', '', '', '', '']);
  });
});
