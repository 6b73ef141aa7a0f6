import { describe, expect, it } from 'vitest';
import { fakeMe } from '../../testing/fakeMe';
import { grantedFrom } from '../../shell/access/accessLevel';
import { visibleModulesFor } from '../../shell/modules/modules';
import { EMPTY_TAB_STATE } from './tab';
import { readSavedTabs, savedTabsText } from './savedTabs';
import { readRecentPatients, withActivePatient } from './recentPatients';

// Sees home, calendar, patients, tasks and help; not finance.
const visible = visibleModulesFor({ granted: grantedFrom(fakeMe().permissions), analyticsVisible: false });

const text = (record: unknown) => JSON.stringify(record);
const tab = (path: string, lastFocusedAt: number, extra: object = {}) => ({ path, lastFocusedAt, ...extra });

describe('reading saved tabs', () => {
  it('drops tabs of modules no longer visible and repeated paths, regroups by module and takes the highest clock', () => {
    const saved = text({
      tabs: [
        tab('/patients/1', 1, { moduleId: 'patients', title: 'Sara Ali' }),
        tab('/calendar', 2),
        tab('/finance/invoices/4', 9),
        tab('/patients/2', 3, { href: '/patients/2?tab=files' }),
        tab('/calendar', 4),
        tab('/my-pay', 5),
        // Saved before a trailing slash stopped making a second tab.
        tab('/patients/2/', 6, { href: '/patients/2/?tab=logs' }),
      ],
      activePath: '/finance/invoices/4',
      clock: 7,
    });
    expect(readSavedTabs(saved, visible)).toEqual({
      tabs: [
        { path: '/patients/1', moduleId: 'patients', title: 'Sara Ali', lastFocusedAt: 1 },
        { path: '/patients/2', moduleId: 'patients', href: '/patients/2?tab=files', lastFocusedAt: 3 },
        { path: '/calendar', moduleId: 'calendar', lastFocusedAt: 2 },
      ],
      activePath: null,
      clock: 9,
    });
  });

  it.each<[string, string | null]>([
    ['nothing saved', null],
    ['unreadable text', '{"tabs": ['],
    ['a list instead of a record', text([tab('/', 1)])],
    ['a clock that is not a number', text({ tabs: [], activePath: null, clock: '3' })],
    ['an active path that is a number', text({ tabs: [], activePath: 1, clock: 0 })],
    ['one tab without a path', text({ tabs: [tab('/calendar', 1), { lastFocusedAt: 2 }], activePath: null, clock: 2 })],
    ['one tab with a numeric title', text({ tabs: [tab('/calendar', 1), tab('/tasks', 2, { title: 5 })], activePath: null, clock: 2 })],
    ['one tab focused at no finite time', text({ tabs: [tab('/calendar', 1), { path: '/tasks', lastFocusedAt: null }], activePath: null, clock: 2 })],
  ])('restores nothing from %s', (_, saved) => {
    expect(readSavedTabs(saved, visible)).toEqual(EMPTY_TAB_STATE);
  });

  it('keeps the active path of a surviving tab, drops an address of another path and trims to twelve', () => {
    const many = Array.from({ length: 14 }, (_, index) => tab(`/patients/${index}`, index + 1));
    const saved = text({ tabs: [...many, tab('/tasks', 0, { href: '/calendar' })], activePath: '/tasks', clock: 3 });
    const state = readSavedTabs(saved, visible);
    expect(state.tabs.map((entry) => entry.path)).toEqual([...many.slice(3).map((entry) => entry.path), '/tasks']);
    expect(state.tabs.at(-1)).toEqual({ path: '/tasks', moduleId: 'tasks', lastFocusedAt: 0 });
    expect(state.activePath).toBe('/tasks');
    expect(readSavedTabs(savedTabsText(state), visible)).toEqual(state);
  });
});

describe('recent patients', () => {
  const active = (path: string, title?: string) => ({
    tabs: [{ path, moduleId: 'patients' as const, lastFocusedAt: 1, ...(title === undefined ? {} : { title }) }],
    activePath: path,
    clock: 1,
  });
  const recent = [1, 2, 3, 4, 5, 6].map((id) => ({ id: String(id), name: `Patient ${id}` }));

  it.each<[string, string, string | undefined, string[]]>([
    ['a titled patient goes to the front and pushes the oldest out', '/patients/9', 'Sara Ali', ['9', '1', '2', '3', '4', '5']],
    ['a patient seen before moves to the front', '/patients/4', 'Patient 4', ['4', '1', '2', '3', '5', '6']],
    ['a patient without a title yet changes nothing', '/patients/9', undefined, ['1', '2', '3', '4', '5', '6']],
    ['a new patient form is no patient', '/patients/new', 'New', ['1', '2', '3', '4', '5', '6']],
    ['a page below a patient is no patient record', '/patients/9/edit', 'Sara Ali', ['1', '2', '3', '4', '5', '6']],
  ])('%s', (_, path, title, ids) => {
    expect(withActivePatient(recent, active(path, title)).map((patient) => patient.id)).toEqual(ids);
  });

  it('reads back only well-formed entries', () => {
    expect(readRecentPatients(text([{ id: '1', name: 'A' }, { id: 2, name: 'B' }, 'x', { id: '1', name: 'C' }]))).toEqual([
      { id: '1', name: 'A' },
    ]);
    expect(readRecentPatients('{')).toEqual([]);
  });
});
