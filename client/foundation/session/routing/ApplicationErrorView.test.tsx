import {
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  Outlet,
  RouterProvider,
} from '@tanstack/react-router';
import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiError, UnreachableError } from '../../api/apiError';
import type { Services } from '../../app/services';
import { ServicesProvider } from '../../app/ServicesProvider';
import { I18nProvider } from '../../i18n/I18nProvider';
import { quietExpected } from '../../testing/quietExpected';
import type { SessionState } from '../types';
import { requireSignedIn } from './applicationGuard';
import { ApplicationErrorView } from './ApplicationErrorView';

function renderArea(restore: () => Promise<SessionState>, load: () => Promise<string>, state: SessionState = { status: 'signedIn' }) {
  const session = { restore: vi.fn(restore), isEnding: () => false, getState: () => state };
  const rootRoute = createRootRoute({ component: Outlet });
  const area = createRoute({
    getParentRoute: () => rootRoute,
    id: 'application',
    beforeLoad: () => requireSignedIn(session, '/'),
    loader: load,
    errorComponent: ApplicationErrorView,
    component: () => <p>Signed-in area</p>,
  });
  const home = createRoute({ getParentRoute: () => area, path: '/', component: () => <p>Home</p> });
  const router = createRouter({
    routeTree: rootRoute.addChildren([area.addChildren([home])]),
    history: createMemoryHistory({ initialEntries: ['/'] }),
  });
  render(
    <ServicesProvider services={{ session } as unknown as Services}>
      <I18nProvider locale="en">
        <RouterProvider router={router} />
      </I18nProvider>
    </ServicesProvider>,
  );
  return session;
}

describe('application error view', () => {
  // The router reports every refused load on the console; here each refusal is the point of the test.
  beforeEach(() => {
    quietExpected('error', (...logged) => logged.some((value) => value instanceof ApiError || value instanceof UnreachableError));
    quietExpected('warn', (message) => String(message).startsWith('Warning: Error in route match'));
  });

  it('shows the unreachable screen and gets in with "Try again" once the service answers', async () => {
    const states: SessionState[] = [{ status: 'unreachable' }, { status: 'signedIn' }];
    const session = renderArea(async () => states.shift() ?? { status: 'signedIn' }, async () => 'me');

    expect(await screen.findByRole('heading', { name: 'Can’t reach Corvane' })).toBeTruthy();
    expect(screen.getByText('Check your connection. You are still signed in on this device.')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(await screen.findByText('Signed-in area')).toBeTruthy();
    expect(session.restore).toHaveBeenCalledTimes(2);
  });

  it('treats an unreachable answer of the load like an unreachable session', async () => {
    renderArea(async () => ({ status: 'signedIn' }), () => Promise.reject(new ApiError('SERVICE_UNAVAILABLE')));
    expect(await screen.findByRole('heading', { name: 'Can’t reach Corvane' })).toBeTruthy();
  });

  it('shows the general message for any other failure', async () => {
    renderArea(async () => ({ status: 'signedIn' }), () => Promise.reject(new ApiError('FORBIDDEN')));
    expect(
      await screen.findByRole('heading', {
        name: 'This didn’t go through. Try again. If it keeps happening, contact Corvane support.',
      }),
    ).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Try again' })).toBeTruthy();
  });

  it('shows nothing for a session-ending answer once the session is signed out, a retry while it is not', async () => {
    const load = vi.fn(() => Promise.reject(new ApiError('UNAUTHENTICATED')));
    renderArea(async () => ({ status: 'signedIn' }), load, { status: 'signedOut', reason: 'sessionEnded' });
    await vi.waitFor(() => expect(load).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.queryByRole('button', { name: 'Try again' })).toBeNull();
    expect(screen.queryByText('Signed-in area')).toBeNull();
  });

  it('offers a retry for a session-ending answer while the session still counts as signed in', async () => {
    renderArea(async () => ({ status: 'signedIn' }), () => Promise.reject(new ApiError('UNAUTHENTICATED')));
    expect(await screen.findByRole('button', { name: 'Try again' })).toBeTruthy();
  });
});
