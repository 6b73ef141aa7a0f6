import {
  createMemoryHistory, createRootRoute, createRoute, createRouter, Outlet, RouterProvider, useNavigate,
} from '@tanstack/react-router';
import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import type { Services } from '../../app/services';
import { ServicesContext } from '../../app/servicesContext';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import type { Platform, UnsavedChangesReport } from '../../platform/types';
import { tabStore } from '../tabs/tabStore';
import { useTabNavigation } from '../tabs/useTabNavigation';
import { useUnsavedChangesGuard } from './useUnsavedChangesGuard';

// A small application around one form screen that uses the guard: `/form` holds the form, `/other` is elsewhere.
function FormScreen() {
  const [dirty, setDirty] = useState(false);
  const { prompt, release } = useUnsavedChangesGuard(dirty);
  const navigate = useNavigate();
  const { closePath } = useTabNavigation();
  const go = (href: string) => () => void navigate({ href });
  return (
    <>
      <label>
        Name
        <input onChange={(event) => setDirty(event.target.value !== '')} />
      </label>
      <button type="button" onClick={release}>Save</button>
      <button type="button" onClick={go('/other')}>To /other</button>
      <button type="button" onClick={go('/form?page=2')}>To /form?page=2</button>
      <button type="button" onClick={go('/form')}>To /form</button>
      <button type="button" onClick={() => closePath('/form')}>Close this tab</button>
      <button type="button" onClick={() => closePath('/')}>Close the home tab</button>
      {prompt}
    </>
  );
}

function renderForm({ locale = 'en' as Language } = {}) {
  const reports: UnsavedChangesReport[] = [];
  const platform = { kind: 'desktop', setUnsavedChanges: async (report) => void reports.push(report) } as Platform;
  const root = createRootRoute({ component: () => <Outlet /> });
  const router = createRouter({
    routeTree: root.addChildren([
      createRoute({ getParentRoute: () => root, path: '/', component: () => <p>Home screen</p> }),
      createRoute({ getParentRoute: () => root, path: '/form', component: FormScreen }),
      createRoute({ getParentRoute: () => root, path: '/other', component: () => <p>Other screen</p> }),
    ]),
    history: createMemoryHistory({ initialEntries: ['/form?page=1'] }),
  });
  render(
    <I18nProvider locale={locale}>
      <ServicesContext.Provider value={{ platform } as Services}>
        <RouterProvider router={router} />
      </ServicesContext.Provider>
    </I18nProvider>,
  );
  const address = () => router.state.location.href;
  return { reports, address };
}

const press = (name: string) => fireEvent.click(screen.getByRole('button', { name }));
const makeDirty = async () => fireEvent.change(await screen.findByLabelText('Name'), { target: { value: 'Mona' } });
const question = () => screen.queryByRole('alertdialog', { name: 'Discard changes?' });

afterEach(() => {
  tabStore.reset();
  localStorage.clear();
});

describe('unsaved-changes guard', () => {
  it.each([
    ['another path', 'To /other', '/other'],
    ['other search parameters', 'To /form?page=2', '/form?page=2'],
  ])('holds navigation to %s until the user discards', async (_, button, destination) => {
    const { address } = renderForm();
    await makeDirty();
    press(button);

    const prompt = await screen.findByRole('alertdialog', { name: 'Discard changes?' });
    expect(prompt.textContent).toContain('Your changes are not saved. Leaving now loses them.');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Keep editing' }));
    expect(address()).toBe('/form?page=1');

    press('Keep editing');
    await waitFor(() => expect(question()).toBeNull());
    expect(address()).toBe('/form?page=1');

    press(button);
    await screen.findByRole('alertdialog');
    press('Discard changes');
    await waitFor(() => expect(address()).toBe(destination));
    expect(question()).toBeNull();
  });

  it('lets navigation through while clean, to the same address, and after release', async () => {
    const { address } = renderForm();
    await screen.findByLabelText('Name');
    press('To /form?page=2');
    await waitFor(() => expect(address()).toBe('/form?page=2'));

    await makeDirty();
    press('To /form?page=2');
    await act(async () => undefined);
    expect(question()).toBeNull();

    press('Save');
    press('To /other');
    await screen.findByText('Other screen');
    expect(question()).toBeNull();
  });

  it('asks instead of closing its own tab, and closes it on discard', async () => {
    tabStore.open({ path: '/', moduleId: 'home' });
    tabStore.open({ path: '/form', moduleId: 'patients', href: '/form?page=1' });
    const { address } = renderForm();
    await makeDirty();

    press('Close the home tab'); // another tab: not held
    expect(question()).toBeNull();
    expect(tabStore.getState().tabs.tabs.map((tab) => tab.path)).toEqual(['/form']);

    press('Close this tab');
    await screen.findByRole('alertdialog', { name: 'Discard changes?' });
    expect(tabStore.getState().tabs.tabs.map((tab) => tab.path)).toEqual(['/form']);
    press('Keep editing');
    await waitFor(() => expect(question()).toBeNull());
    expect(tabStore.getState().tabs.activePath).toBe('/form');

    press('Close this tab');
    await screen.findByRole('alertdialog');
    press('Discard changes');
    await screen.findByText('Home screen');
    expect(address()).toBe('/');
    expect(tabStore.getState().tabs.tabs.map((tab) => tab.path)).toEqual(['/']);
  });

  it.each([
    ['en', { title: 'Discard changes?', message: 'Your changes are not saved. Leaving now loses them.', keep: 'Keep editing', discard: 'Discard changes' }],
    ['ar', { title: 'تجاهل التغييرات؟', message: 'لم تُحفظ تغييراتك. إذا غادرت الآن فستفقدها.', keep: 'متابعة التعديل', discard: 'تجاهل التغييرات' }],
  ] as const)('tells the desktop host while dirty, with the question in %s', async (locale, texts) => {
    const { reports } = renderForm({ locale });
    await makeDirty();
    await waitFor(() => expect(reports).toEqual([{ dirty: true, ...texts }]));

    fireEvent.change(screen.getByLabelText('Name'), { target: { value: '' } });
    await waitFor(() => expect(reports.at(-1)).toEqual({ dirty: false, ...texts }));
    await makeDirty();
    press('Save');
    await waitFor(() => expect(reports.map((report) => report.dirty)).toEqual([true, false, true, false]));
  });
});
