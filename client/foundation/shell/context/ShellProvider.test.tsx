import { act, render, renderHook, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Me } from '../../session/routing/loadMe';
import { fakeMe } from '../../testing/fakeMe';
import { useCompanyMoney } from './useCompanyMoney';
import { ShellProvider } from './ShellProvider';
import { useShell } from './useShell';

const KEY = 'corvane.branch.company-1.user-1';

function renderShell(initialMe: Me, storage: Storage = localStorage) {
  let me = initialMe;
  const wrapper = ({ children }: { children: ReactNode }) => (
    <I18nProvider locale="en">
      <ShellProvider me={me} storage={storage}>
        {children}
      </ShellProvider>
    </I18nProvider>
  );
  const result = renderHook(() => ({ shell: useShell(), money: useCompanyMoney() }), { wrapper });
  return {
    ...result,
    changeMe(next: Me) {
      me = next;
      result.rerender();
    },
  };
}

describe('shell context', () => {
  afterEach(() => localStorage.clear());

  it('refuses to be read outside the provider', () => {
    function Reader() {
      useShell();
      return null;
    }
    expect(() => render(<Reader />)).toThrow('useShell needs a ShellProvider above it');
  });

  it('keeps known permissions only and shows the modules they open', () => {
    const { result } = renderShell(fakeMe({ permissions: ['VIEW_CREATED_PATIENTS_DETAILS', 'VIEW_WORMHOLES'] }));
    expect([...result.current.shell.granted]).toEqual(['VIEW_CREATED_PATIENTS_DETAILS']);
    expect(result.current.shell.visibleModules.map((module) => module.id)).toEqual(['home', 'patients', 'tasks', 'help']);
  });

  it('formats in the clinic currency and time zone', () => {
    const { result } = renderShell(fakeMe({ company: { currency: 'KWD', timeZone: 'Asia/Baghdad' } }));
    // 23:30 UTC on 31 December is already the next day in Baghdad.
    expect(result.current.shell.formatters.date('2026-12-31T23:30:00Z', 'long')).toBe('January 1, 2027');
    expect(result.current.money).toMatchObject({ currency: 'KWD', minorDigits: 3 });
    expect(result.current.money.format('1500')).toBe('KWD 1.500');
    expect(result.current.money.inText('-1500')).toBe('\u2066-KWD 1.500\u2069');
  });

  it('paints the clinic’s brand colours while its user is signed in', () => {
    const { changeMe } = renderShell(fakeMe({ company: { brandColor: '#ff0' } }));
    expect(document.documentElement.style.getPropertyValue('--accent')).toBe('#FFFF00');
    expect(document.documentElement.style.getPropertyValue('--on-accent')).toBe('#0F172A');
    changeMe(fakeMe({ company: { brandColor: 'not a colour' } }));
    expect(document.documentElement.style.getPropertyValue('--accent')).toBe('');
  });

  it.each<[string, string | null, string | null]>([
    ['starts in the first branch when none is stored', null, 'branch-a'],
    ['resumes the stored branch', 'branch-b', 'branch-b'],
    ['ignores a stored branch the user no longer has', 'branch-gone', 'branch-a'],
  ])('%s', (_, stored, expected) => {
    if (stored !== null) localStorage.setItem(KEY, stored);
    const { result } = renderShell(fakeMe());
    expect(result.current.shell.branch?.id ?? null).toBe(expected);
  });

  it('has no branch when the user has none', () => {
    const { result } = renderShell(fakeMe({ branches: [] }));
    expect(result.current.shell.branch).toBeNull();
  });

  it('remembers a chosen branch and ignores ids that are not the user’s', () => {
    const { result } = renderShell(fakeMe());
    act(() => result.current.shell.selectBranch('branch-b'));
    expect(result.current.shell.branch?.name).toBe('Al-Mansour');
    expect(localStorage.getItem(KEY)).toBe('branch-b');
    act(() => result.current.shell.selectBranch('branch-of-another-clinic'));
    expect(result.current.shell.branch?.id).toBe('branch-b');
    expect(localStorage.getItem(KEY)).toBe('branch-b');
  });

  it('reads the stored choice again for another user, and keeps each user’s choice apart', () => {
    localStorage.setItem('corvane.branch.company-1.user-2', 'branch-b');
    const { result, changeMe } = renderShell(fakeMe());
    expect(result.current.shell.branch?.id).toBe('branch-a');
    changeMe(fakeMe({ user: { id: 'user-2' } }));
    expect(result.current.shell.branch?.id).toBe('branch-b');
    act(() => result.current.shell.selectBranch('branch-a'));
    expect(localStorage.getItem('corvane.branch.company-1.user-2')).toBe('branch-a');
    expect(localStorage.getItem(KEY)).toBeNull();
  });

  it('works with a local store that refuses every call', () => {
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('denied');
      },
    } as unknown as Storage;
    const { result } = renderShell(fakeMe(), broken);
    expect(result.current.shell.branch?.id).toBe('branch-a');
    act(() => result.current.shell.selectBranch('branch-b'));
    expect(result.current.shell.branch?.id).toBe('branch-b');
  });
});

describe('rendering inside the shell', () => {
  it('shows screens the shell context', () => {
    function Greeting() {
      const { me, branch } = useShell();
      return <p>{`${me.user.name} · ${branch?.name ?? ''}`}</p>;
    }
    render(
      <I18nProvider locale="en">
        <ShellProvider me={fakeMe()}>
          <Greeting />
        </ShellProvider>
      </I18nProvider>,
    );
    expect(screen.getByText('Omar Saleh · Karrada')).toBeTruthy();
  });
});
