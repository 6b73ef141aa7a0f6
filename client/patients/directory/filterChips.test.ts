import { describe, expect, it } from 'vitest';
import { filterChips, type ChipNames } from './filterChips';
import type { DirectorySearch } from './directoryTypes';

const names: ChipNames = {
  branches: [{ id: 'branch-a', name: 'Karrada' }],
  tags: [
    { id: 't1', name: 'VIP' },
    { id: 't2', name: 'Ortho' },
  ],
};

describe('the chips of the active filters', () => {
  it('names each known tag, and removing one keeps the others', () => {
    const chips = filterChips({ tags: ['t2', 't1'] }, names);
    expect(chips.map((chip) => chip.message)).toEqual([{ text: 'Ortho' }, { text: 'VIP' }]);
    expect(chips[0]?.remove).toEqual({ tags: ['t1'] });
  });

  it('removing the last tag removes the parameter', () => {
    expect(filterChips({ tags: ['t1'] }, names)[0]?.remove).toEqual({ tags: undefined });
  });

  it.each<[string, ChipNames['tags']]>([
    ['not loaded', null],
    ['not all known', [{ id: 't1', name: 'VIP' }]],
  ])('shows one counting chip while the tag names are %s', (_, tags) => {
    const chips = filterChips({ tags: ['t1', 't9'] }, { ...names, tags });
    expect(chips).toEqual([
      { key: 'tags', message: { key: 'patients.directory.chips.tagCount', values: { count: 2 } }, remove: { tags: undefined } },
    ]);
  });

  it.each<[DirectorySearch, string[]]>([
    [{}, []],
    [{ q: 'ali', list: 'mine', sort: 'NAME' }, []],
    [{ quick: 'new', branch: 'all', gender: 'MALE', temporary: true, practitioner: 'u', referral: 'r', createdTo: '2026-01-01T00:00:00Z', birthday: 'WEEK' },
      ['quick', 'branch', 'gender', 'temporary', 'practitioner', 'referral', 'created', 'birthday']],
  ])('for %j shows %j', (search, keys) => {
    expect(filterChips(search, names).map((chip) => chip.key)).toEqual(keys);
  });

  it('names the branch, or all branches', () => {
    expect(filterChips({ branch: 'branch-a' }, names)[0]?.message).toEqual({ key: 'patients.directory.chips.branch', values: { branch: 'Karrada' } });
    expect(filterChips({ branch: 'all' }, names)[0]?.message).toEqual({ key: 'patients.directory.chips.allBranches' });
  });
});
