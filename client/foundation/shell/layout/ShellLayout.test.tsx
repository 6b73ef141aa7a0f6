import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { toast } from 'sonner';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { renderAppAt } from '../../testing/renderApp';

const isolated = (text: string) => `\u2068${text}\u2069`;

async function railNames(): Promise<string[]> {
  const rail = await screen.findByRole('navigation', { name: 'Modules' });
  return within(rail)
    .getAllByRole('link')
    .map((link) => link.getAttribute('aria-label') ?? '');
}

afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
  // Toasts live outside the rendered tree: an offer that never times out would reach the next test.
  toast.dismiss();
});

describe('navigation rail', () => {
  it.each<[string, Parameters<typeof fakeMe>[0], string[]]>([
    ['a created-only grant shows its module', { permissions: ['VIEW_CREATED_PATIENTS_DETAILS'] }, ['Home', 'Patients', 'Tasks', 'Help']],
    [
      'analytics hidden by the clinic keeps Reports out, and the inbox is never listed',
      { permissions: ['VIEW_ANALYTICS_REPORTS', 'VIEW_SYSTEM_CHAT', 'VIEW_LOGS'], analyticsVisible: false },
      ['Home', 'Tasks', 'Logs', 'Help'],
    ],
    ['visible analytics show Reports', { permissions: ['VIEW_ANALYTICS_TASKS'], analyticsVisible: true }, ['Home', 'Tasks', 'Reports', 'Help']],
  ])('%s', async (_, me, expected) => {
    renderAppAt('/', 'en', { me: fakeMe(me) });
    expect(await railNames()).toEqual(expected);
  });

  it('marks the module of the current address', async () => {
    renderAppAt('/patients/42/edit', 'en', { me: fakeMe() });
    const rail = await screen.findByRole('navigation', { name: 'Modules' });
    expect(within(rail).getByRole('link', { name: 'Patients' }).getAttribute('aria-current')).toBe('page');
    expect(within(rail).getByRole('link', { name: 'Home' }).getAttribute('aria-current')).toBeNull();
  });
});

describe('addresses inside the shell', () => {
  it.each<[string, string[], string, string]>([
    ['/finance/invoices/9', [], 'No access', `You don’t have access to ${isolated('Finance')}. Ask your clinic administrator.`],
    ['/inbox', ['VIEW_SYSTEM_CHAT'], 'Inbox', 'This part of Corvane isn’t available yet.'],
    ['/inbox', [], 'No access', `You don’t have access to ${isolated('Inbox')}. Ask your clinic administrator.`],
    ['/home', [], 'Page not found', 'Check the address or use the navigation.'],
    ['/settings/team/users/3/more', ['VIEW_USERS'], 'Page not found', 'Check the address or use the navigation.'],
    ['/settings/team/users/3', ['VIEW_USERS'], 'Settings', 'This part of Corvane isn’t available yet.'],
  ])('%s with %j shows %s', async (path, permissions, title, body) => {
    renderAppAt(path, 'en', { me: fakeMe({ permissions }) });
    const main = await screen.findByRole('main');
    expect(await within(main).findByRole('heading', { name: title })).toBeTruthy();
    expect(within(main).getByText(body)).toBeTruthy();
  });

  it('heads each page with its module, or the product name, and today in the clinic’s time zone', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-12-31T22:30:00Z'));
    const { router } = renderAppAt('/patients/new', 'en', { me: fakeMe({ company: { timeZone: 'Asia/Baghdad' } }) });
    expect(await screen.findByRole('heading', { level: 1, name: 'Patients' })).toBeTruthy();
    expect(screen.getByText('Friday, January 1, 2027')).toBeTruthy();
    await router.navigate({ to: '/my-pay' });
    expect(await screen.findByRole('heading', { level: 1, name: 'Corvane' })).toBeTruthy();
  });

  it('starts every address at the top of the content area', async () => {
    const { router } = renderAppAt('/', 'en', { me: fakeMe() });
    const main = await screen.findByRole('main');
    main.scrollTop = 300;
    await router.navigate({ to: '/tasks' });
    await screen.findByRole('heading', { level: 1, name: 'Tasks' });
    expect(main.scrollTop).toBe(0);
  });

  it('offers a newer version once the shell is up', async () => {
    const check = vi.fn(async () => ({ version: '0.2.0', notes: null, install: async () => undefined }));
    renderAppAt('/', 'en', { me: fakeMe(), updater: { check } });
    expect(await screen.findByText(`Version ${isolated('0.2.0')} is ready to install.`)).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Restart to update' })).toBeTruthy();
    expect(check).toHaveBeenCalledTimes(1);
  });

  it('skips to the content from the first focusable element, and shows a preview banner', async () => {
    renderAppAt('/', 'en', { me: fakeMe({ previewGroup: { id: 'g2', name: 'Assistants', hideDashboardDates: false } }) });
    expect(await screen.findByText(`You are previewing the app as ${isolated('Assistants')}.`)).toBeTruthy();
    await userEvent.tab();
    const skip = screen.getByRole('link', { name: 'Skip to main content' });
    expect(document.activeElement).toBe(skip);
    await userEvent.keyboard('{Enter}');
    expect(document.activeElement).toBe(screen.getByRole('main'));
  });
});

describe('branch switcher', () => {
  it('warns a user without a branch', async () => {
    renderAppAt('/', 'en', { me: fakeMe({ branches: [] }) });
    expect(await screen.findByText('No branch assigned')).toBeTruthy();
    expect(screen.getByText('Ask your clinic administrator to assign you to a branch.')).toBeTruthy();
    expect(screen.getByRole('button', { name: `${isolated('Omar Saleh')}, account menu` }).textContent).toContain('Reception');
  });

  it('names the only branch without a menu', async () => {
    renderAppAt('/', 'en', { me: fakeMe({ branches: [{ id: 'b1', name: 'Karrada' }] }) });
    expect(await screen.findByText((_, element) => element?.tagName === 'P' && element.textContent === 'Branch: Karrada')).toBeTruthy();
    expect(screen.queryByRole('button', { name: /Branch/ })).toBeNull();
  });

  it('switches between several branches and remembers the choice', async () => {
    renderAppAt('/', 'en', { me: fakeMe() });
    await userEvent.click(await screen.findByRole('button', { name: 'Branch: Karrada' }));
    const menu = screen.getByRole('menu');
    expect(within(menu).getByText('Switch branch')).toBeTruthy();
    const options = within(menu).getAllByRole('menuitemradio');
    expect(options.map((option) => [option.textContent, option.getAttribute('aria-checked')])).toEqual([
      ['✓Karrada', 'true'],
      ['Al-Mansour', 'false'],
    ]);
    await userEvent.click(options[1]!);
    expect(await screen.findByRole('button', { name: 'Branch: Al-Mansour' })).toBeTruthy();
    expect(localStorage.getItem('corvane.branch.company-1.user-1')).toBe('branch-b');
    const account = screen.getByRole('button', { name: `${isolated('Omar Saleh')}, account menu` });
    expect(account.textContent).toContain(`OSOmar Saleh${isolated('Reception')} · ${isolated('Al-Mansour')}`);
  });
});

describe('names in an Arabic session', () => {
  it.each([
    ['the Arabic names the clinic holds', { user: 'ليلى حداد', group: 'المالكون', branches: ['الكرادة', 'المنصور'] }, {
      account: 'ليلى حداد', detail: `${isolated('المالكون')} · ${isolated('الكرادة')}`, branches: ['✓الكرادة', 'المنصور'],
    }],
    ['the plain names where the Arabic ones are blank or absent', { user: ' ', group: null, branches: ['', null] }, {
      account: 'Omar Saleh', detail: `${isolated('Reception')} · ${isolated('Karrada')}`, branches: ['✓Karrada', 'Al-Mansour'],
    }],
  ])('shows %s in the account menu and the branch switcher', async (_, arabic, expected) => {
    const me = fakeMe({
      user: { nameAr: arabic.user },
      group: { nameAr: arabic.group },
      branches: [
        { id: 'branch-a', name: 'Karrada', nameAr: arabic.branches[0] },
        { id: 'branch-b', name: 'Al-Mansour', nameAr: arabic.branches[1] },
      ],
    });
    renderAppAt('/', 'ar', { me });
    const account = await screen.findByRole('button', { name: `${isolated(expected.account)}، قائمة الحساب` });
    expect(account.textContent).toContain(`${expected.account}${expected.detail}`);
    await userEvent.click(screen.getByRole('button', { name: `الفرع: ${expected.branches[0]!.slice(1)}` }));
    const options = within(screen.getByRole('menu')).getAllByRole('menuitemradio');
    expect(options.map((option) => option.textContent)).toEqual(expected.branches);
  });

  it('shows the Arabic name of the group an owner previews', async () => {
    renderAppAt('/', 'ar', { me: fakeMe({ previewGroup: { id: 'g2', name: 'Assistants', nameAr: 'المساعدون', hideDashboardDates: false } }) });
    expect(await screen.findByText(`أنت تعاين التطبيق كما تراه مجموعة ${isolated('المساعدون')}.`)).toBeTruthy();
  });
});

describe('account menu', () => {
  it('offers the theme, the languages named in themselves, notification settings, my pay and signing out, in that order', async () => {
    renderAppAt('/', 'en', { me: fakeMe() });
    await userEvent.click(await screen.findByRole('button', { name: `${isolated('Omar Saleh')}, account menu` }));
    const menu = screen.getByRole('menu');
    const items = [...menu.querySelectorAll('[role^="menuitem"]')].map((item) => item.textContent?.replaceAll('✓', ''));
    expect(items).toEqual(['Light', 'Dark', 'Match system', 'English', 'العربية', 'Notification settings', 'My pay', 'Sign out']);
  });

  it('switches the language, and the page turns right to left', async () => {
    renderAppAt('/patients', 'en', { me: fakeMe() });
    await userEvent.click(await screen.findByRole('button', { name: `${isolated('Omar Saleh')}, account menu` }));
    await userEvent.click(screen.getByRole('menuitemradio', { name: 'العربية' }));
    await waitFor(() => expect(document.documentElement.dir).toBe('rtl'));
    expect(screen.getByRole('heading', { level: 1, name: 'المرضى' })).toBeTruthy();
    expect(screen.getByRole('navigation', { name: 'الأقسام' })).toBeTruthy();
  });

  it('opens my pay', async () => {
    const { router } = renderAppAt('/', 'en', { me: fakeMe() });
    await userEvent.click(await screen.findByRole('button', { name: `${isolated('Omar Saleh')}, account menu` }));
    await userEvent.click(screen.getByRole('menuitem', { name: 'My pay' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/my-pay'));
  });
});
