import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import { PublicLayout } from './PublicLayout';

const TAGLINE = 'Dental clinic management: the appointment book, patient files, treatments and payments.';

/** A window whose width can change while the page is open. */
function windowOfWidth(initial: number) {
  let width = initial;
  const listeners = new Set<() => void>();
  vi.stubGlobal('matchMedia', (query: string) => ({
    get matches() {
      return query === '(min-width: 960px)' && width >= 960;
    },
    addEventListener: (_type: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_type: string, listener: () => void) => listeners.delete(listener),
  }));
  return (next: number) => {
    width = next;
    for (const listener of listeners) listener();
  };
}

function renderLayout() {
  return render(
    <I18nProvider locale="en">
      <PublicLayout>
        <p>form</p>
      </PublicLayout>
    </I18nProvider>,
  );
}

describe('public layout', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    localStorage.clear();
  });

  it('shows the side panel with the tagline on wide windows and the name in the header on narrow ones', () => {
    const resize = windowOfWidth(959);
    renderLayout();
    expect(screen.queryByText(TAGLINE)).toBeNull();
    expect(screen.getByRole('banner').textContent).toContain('Corvane');

    act(() => resize(960));
    expect(screen.getByText(TAGLINE)).toBeTruthy();
    expect(screen.getByRole('banner').textContent).not.toContain('Corvane');
    expect(screen.getByRole('main').textContent).toBe('form');
  });

  it('switches the language and the theme at once', async () => {
    windowOfWidth(1200);
    renderLayout();
    const user = userEvent.setup();
    await user.click(screen.getByRole('radio', { name: 'Dark' }));
    expect(document.documentElement.getAttribute('data-theme')).toBe('dark');
    await user.click(screen.getByRole('radio', { name: 'العربية' }));
    expect(document.documentElement.dir).toBe('rtl');
    expect(screen.getByText('إدارة عيادات الأسنان: دفتر المواعيد وملفات المرضى والعلاجات والمدفوعات.')).toBeTruthy();
  });
});
