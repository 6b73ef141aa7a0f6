import { createMemoryHistory, createRootRoute, createRoute, createRouter, Outlet, RouterProvider } from '@tanstack/react-router';
import { act, render, screen } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { tabStore } from './tabStore';
import { useTabTitle } from './useTabTitle';

function PatientRecord() {
  useTabTitle('Sara Ali');
  return <Outlet />;
}

function EditPatient() {
  useTabTitle(null);
  return <p>editing</p>;
}

function renderAt(path: string) {
  const rootRoute = createRootRoute({ component: Outlet });
  const record = createRoute({ getParentRoute: () => rootRoute, path: '/patients/$patientId', component: PatientRecord });
  const overview = createRoute({ getParentRoute: () => record, path: '/', component: () => <p>overview</p> });
  const edit = createRoute({ getParentRoute: () => record, path: '/edit', component: EditPatient });
  const router = createRouter({
    routeTree: rootRoute.addChildren([record.addChildren([overview, edit])]),
    history: createMemoryHistory({ initialEntries: [path] }),
  });
  render(<RouterProvider router={router} />);
}

const titleOf = (path: string) => tabStore.getState().tabs.tabs.find((tab) => tab.path === path)?.title;

afterEach(() => tabStore.reset());

it('names the tab of the screen’s own address, also when the tab opens after the screen', async () => {
  renderAt('/patients/7');
  await screen.findByText('overview');
  act(() => tabStore.open({ path: '/patients/7', moduleId: 'patients' }));
  expect(titleOf('/patients/7')).toBe('Sara Ali');
});

it('leaves the tab of an address below the screen to the screen shown there', async () => {
  tabStore.open({ path: '/patients/7/edit', moduleId: 'patients' });
  tabStore.setTitle('/patients/7/edit', 'Old title');
  renderAt('/patients/7/edit');
  await screen.findByText('editing');
  expect(titleOf('/patients/7/edit')).toBeUndefined();
});
