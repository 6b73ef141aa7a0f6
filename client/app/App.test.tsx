import { act, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { toast } from 'sonner';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeMe } from '../foundation/testing/fakeMe';
import { renderAppAt } from '../foundation/testing/renderApp';

const OWNER = fakeMe({
  companyId: 'c1',
  company: { id: 'c1' },
  user: { id: 'u1', name: 'Owner', isOwner: true },
  group: { name: 'Owners' },
  permissions: [],
  branches: [],
  analyticsVisible: true,
});

afterEach(() => localStorage.clear());

describe('application', () => {
  it('shows the home screen at / and sets the page language', async () => {
    renderAppAt('/', 'ar', { me: OWNER });
    expect(await screen.findByRole('heading', { name: 'هذا الجهاز' })).toBeTruthy();
    expect(document.documentElement.lang).toBe('ar');
    expect(document.documentElement.dir).toBe('rtl');
  });

  it('takes the entry page address to the home screen', async () => {
    renderAppAt('/index.html', 'en', { me: OWNER });
    expect(await screen.findByRole('heading', { name: 'This device' })).toBeTruthy();
  });

  it('answers any other address with the not-found screen', async () => {
    renderAppAt('/patients/123/no/such/screen', 'en', { me: OWNER });
    expect(await screen.findByRole('heading', { name: 'Page not found' })).toBeTruthy();
    expect(screen.getByText('Check the address or use the navigation.')).toBeTruthy();
  });

  it('sends a visitor without a session to sign in, keeping the address asked for', async () => {
    const { router } = renderAppAt('/?tab=x', 'en', { storedToken: null });
    await vi.waitFor(() => expect(router.state.location.pathname).toBe('/sign-in'));
    expect(router.state.location.search).toEqual({ redirect: '/?tab=x' });
  });

  it('shows the unreachable screen when the stored session cannot be checked', async () => {
    renderAppAt('/', 'en', { online: false });
    expect(await screen.findByRole('heading', { name: 'Can’t reach Corvane' })).toBeTruthy();
  });

  it('signs out from the account menu to the sign-in screen and forgets the saved tabs', async () => {
    localStorage.setItem('corvane.tabs.c1.u1', '{}');
    localStorage.setItem('corvane.lastCompanyLogin', 'demo');
    const { router, services } = renderAppAt('/', 'en', { me: OWNER });
    await userEvent.click(await screen.findByRole('button', { name: '\u2068Owner\u2069, account menu' }));
    await userEvent.click(await screen.findByRole('menuitem', { name: 'Sign out' }));
    await vi.waitFor(() => expect(router.state.location.pathname).toBe('/sign-in'));
    expect(router.state.location.search).toEqual({ reason: 'signedOut' });
    expect(services.session.getState()).toEqual({ status: 'signedOut', reason: 'signedOut' });
    expect(localStorage.getItem('corvane.tabs.c1.u1')).toBeNull();
    expect(localStorage.getItem('corvane.lastCompanyLogin')).toBe('demo');
  });

  it('labels the close button of every toast', async () => {
    renderAppAt('/', 'en', { me: OWNER });
    await screen.findByRole('heading', { name: 'This device' });
    act(() => {
      toast('Saved');
    });
    // Found by its label rather than by role: a role query walks the whole application's page on every try.
    const close = await screen.findByLabelText('Dismiss notification');
    expect(close.tagName).toBe('BUTTON');
  });
});
