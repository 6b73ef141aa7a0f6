import { createMemoryHistory, createRootRoute, createRoute, createRouter, Outlet, RouterProvider } from '@tanstack/react-router';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { ServicesContext } from '../../app/servicesContext';
import type { Services } from '../../app/services';
import type { PlatformKind } from '../../platform/types';
import { followsInApp, type LinkClick } from './inAppClick';
import { InAppLink } from './InAppLink';

const click = (init: Partial<LinkClick> = {}): LinkClick => ({
  button: 0, defaultPrevented: false, metaKey: false, ctrlKey: false, shiftKey: false, altKey: false, ...init,
});

describe('which clicks stay in the app', () => {
  it.each<[string, Partial<LinkClick>, boolean, boolean]>([
    ['a plain primary click', {}, true, true],
    ['with Control', { ctrlKey: true }, true, false],
    ['with Meta', { metaKey: true }, true, false],
    ['with Shift', { shiftKey: true }, true, false],
    ['with Alt', { altKey: true }, true, false],
    ['the middle button', { button: 1 }, false, false],
    ['one already handled', { defaultPrevented: true }, false, false],
  ])('%s: desktop %s, web %s', (_, init, desktop, web) => {
    expect(followsInApp(click(init), 'desktop')).toBe(desktop);
    expect(followsInApp(click(init), 'web')).toBe(web);
  });
});

function renderLinkOn(kind: PlatformKind, onFollow: () => void) {
  const rootRoute = createRootRoute({ component: Outlet });
  const start = createRoute({
    getParentRoute: () => rootRoute,
    path: '/',
    component: () => (
      <InAppLink to="/patients/7?tab=files" onFollow={onFollow}>
        Sara Ali
      </InAppLink>
    ),
  });
  const patient = createRoute({ getParentRoute: () => rootRoute, path: '/patients/$patientId', component: () => <p>record</p> });
  const router = createRouter({
    routeTree: rootRoute.addChildren([start, patient]),
    history: createMemoryHistory({ initialEntries: ['/'] }),
  });
  const services = { platform: { kind } } as unknown as Services;
  render(
    <ServicesContext.Provider value={services}>
      <RouterProvider router={router} />
    </ServicesContext.Provider>,
  );
  return router;
}

describe('in-app link', () => {
  it.each<[PlatformKind, boolean]>([
    ['desktop', true],
    ['web', false],
  ])('on %s, a Control click navigates in the app: %s', async (kind, navigates) => {
    const onFollow = vi.fn();
    const router = renderLinkOn(kind, onFollow);
    const link = await screen.findByRole('link', { name: 'Sara Ali' });
    expect(link.getAttribute('href')).toBe('/patients/7?tab=files');
    const followed = !fireEvent.click(link, { button: 0, ctrlKey: true });
    expect(followed).toBe(navigates);
    expect(onFollow).toHaveBeenCalledTimes(navigates ? 1 : 0);
    if (navigates) {
      await act(async () => undefined);
      expect(router.state.location.href).toBe('/patients/7?tab=files');
    } else {
      expect(router.state.location.pathname).toBe('/');
    }
  });
});
