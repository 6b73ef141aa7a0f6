import { describe, expect, it } from 'vitest';
import type { ModuleId } from '../../shell/modules/modules';
import { EMPTY_TAB_STATE, type TabState } from './tab';
import { closeTab, cycleTarget, openTab, setTabTitle } from './tabState';

type Step = readonly [path: string, moduleId: ModuleId, href?: string];

const MODULE_OF: Record<string, ModuleId> = { '/': 'home', c: 'calendar', p: 'patients', t: 'tasks' };

/** Opens each path in turn; the module comes from the first segment ("/p/1" is a patients screen). */
function opened(...paths: readonly (string | Step)[]): TabState {
  return paths.reduce<TabState>((state, entry) => {
    const [path, moduleId, href] = typeof entry === 'string' ? [entry, MODULE_OF[entry.split('/')[1] || '/']!] : entry;
    return openTab(state, { path, moduleId, ...(href === undefined ? {} : { href }) });
  }, EMPTY_TAB_STATE);
}

const paths = (state: TabState) => state.tabs.map((tab) => tab.path);

describe('opening tabs', () => {
  it('puts a new tab after the last tab of its module, else at the end, and activates it', () => {
    const state = opened('/p/1', '/c', '/p/2', '/t', '/c/week');
    expect(paths(state)).toEqual(['/p/1', '/p/2', '/c', '/c/week', '/t']);
    expect(state.activePath).toBe('/c/week');
    expect(state.clock).toBe(5);
  });

  it('drops the least recently focused inactive tab when a thirteenth opens', () => {
    const twelve = Array.from({ length: 12 }, (_, index) => `/p/${index + 1}`);
    // Revisiting the first tab makes the second one the oldest.
    const state = opened(...twelve, '/p/1', '/t');
    expect(state.tabs).toHaveLength(12);
    expect(paths(state)).not.toContain('/p/2');
    expect(paths(state)).toContain('/p/1');
    expect(state.activePath).toBe('/t');
  });

  it('keeps one tab for a path whose address follows the latest search, and ignores an address of another path', () => {
    const state = opened(['/p/7', 'patients', '/p/7?tab=files'], ['/p/7', 'patients', '/p/7'], ['/p/7', 'patients', '/p/70']);
    expect(state.tabs).toEqual([{ path: '/p/7', moduleId: 'patients', href: '/p/7', lastFocusedAt: 3 }]);
  });

  it('keeps one tab for a screen reached with and without a trailing slash, which titles and closes it too', () => {
    const state = opened(['/p', 'patients', '/p?q=ali'], ['/p/', 'patients', '/p/?q=omar'], ['/', 'home']);
    expect(state.tabs).toEqual([
      { path: '/p', moduleId: 'patients', href: '/p?q=omar', lastFocusedAt: 2 },
      { path: '/', moduleId: 'home', lastFocusedAt: 3 },
    ]);
    expect(setTabTitle(state, '/p/', 'Patients').tabs[0]!.title).toBe('Patients');
    expect(paths(closeTab(state, '/p/').state)).toEqual(['/']);
  });
});

describe('closing tabs', () => {
  it.each<[string, TabState, string, string[], string | null, string | null]>([
    ['the active middle tab gives way to its right-hand neighbour', opened('/p/1', '/p/2', '/p/3', '/p/2'), '/p/2', ['/p/1', '/p/3'], '/p/3', '/p/3'],
    ['the active last tab gives way to the one before', opened('/p/1', '/p/2', '/c'), '/c', ['/p/1', '/p/2'], '/p/2', '/p/2'],
    ['the only tab gives way to home', opened('/p/1'), '/p/1', ['/'], '/', '/'],
    ['an inactive tab leaves the active one shown', opened('/p/1', '/p/2'), '/p/1', ['/p/2'], '/p/2', null],
    ['an unknown path changes nothing', opened('/p/1'), '/x', ['/p/1'], '/p/1', null],
  ])('%s', (_, state, path, remaining, active, navigateTo) => {
    const result = closeTab(state, path);
    expect(paths(result.state)).toEqual(remaining);
    expect(result.state.activePath).toBe(active);
    expect(result.navigateTo).toBe(navigateTo);
  });

  it('navigates to the full address last seen for the next tab', () => {
    const state = opened(['/p/1', 'patients', '/p/1?tab=files'], '/p/2');
    expect(closeTab(state, '/p/2').navigateTo).toBe('/p/1?tab=files');
  });
});

describe('cycling', () => {
  const three = opened('/p/1', '/c', '/t');
  it.each<[string, TabState, 1 | -1, string | null]>([
    ['forward wraps to the first', three, 1, '/p/1'],
    ['backward from the first wraps to the last', opened('/p/1', '/c', '/t', '/p/1'), -1, '/t'],
    ['forward with none active goes to the first', { ...three, activePath: null }, 1, '/p/1'],
    ['backward with none active goes to the last', { ...three, activePath: null }, -1, '/t'],
    ['one tab goes nowhere', opened('/p/1'), 1, null],
  ])('%s', (_, state, direction, target) => {
    expect(cycleTarget(state, direction)?.path ?? null).toBe(target);
  });
});

it('sets a title only when it differs', () => {
  const state = opened('/p/1');
  const titled = setTabTitle(state, '/p/1', 'Sara Ali');
  expect(titled.tabs[0]?.title).toBe('Sara Ali');
  expect(setTabTitle(titled, '/p/1', 'Sara Ali')).toBe(titled);
  expect(setTabTitle(titled, '/p/1', undefined).tabs[0]).not.toHaveProperty('title');
});
