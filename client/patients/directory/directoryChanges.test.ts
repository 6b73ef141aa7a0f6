import { describe, expect, it } from 'vitest';
import { branchChange, cardChange, cardIsOn, listChange, popoverFilterCount, sortChange, tagChange, type QuickCard } from './directoryChanges';
import type { DirectoryList, DirectorySearch, DirectorySort, DirectorySortField } from './directoryTypes';

describe('pressing a quick card', () => {
  const range = { createdFrom: '2026-01-01T00:00:00Z', createdTo: '2026-02-01T00:00:00Z' };
  it.each<[QuickCard, DirectorySearch, Partial<DirectorySearch>]>([
    ['new', range, { quick: 'new', createdFrom: undefined, createdTo: undefined }],
    ['new', { quick: 'new' }, { quick: undefined }],
    ['birthdays', { quick: 'new', ...range }, { quick: 'birthdays' }],
    ['recalls', { quick: 'recalls' }, { quick: undefined }],
    ['pending', { quick: 'new' }, { list: 'pending', due: undefined, groupBy: undefined }],
    ['pending', { list: 'pending' }, { list: undefined, due: undefined, groupBy: undefined }],
  ])('%s on %j changes %j', (card, search, change) => {
    expect(cardChange(card, search)).toEqual(change);
  });

  it.each<[QuickCard, DirectorySearch, boolean]>([
    ['pending', { list: 'pending' }, true],
    ['pending', { quick: 'recalls' }, false],
    ['recalls', { quick: 'recalls' }, true],
    ['recalls', { list: 'recalls' }, false],
  ])('%s is pressed under %j: %s', (card, search, on) => {
    expect(cardIsOn(card, search)).toBe(on);
  });
});

describe('choosing a list', () => {
  it.each<[DirectoryList, Partial<DirectorySearch>]>([
    ['all', { list: undefined, due: undefined, groupBy: undefined }],
    ['recalls', { list: 'recalls', groupBy: undefined }],
    ['groups', { list: 'groups', due: undefined }],
  ])('%s changes %j', (list, change) => {
    expect(listChange(list)).toEqual(change);
  });
});

describe('pressing a sortable header', () => {
  it.each<[DirectorySortField, DirectorySort, Partial<DirectorySearch>]>([
    ['NAME', { field: 'CREATED_AT', direction: 'DESC' }, { sort: 'NAME', dir: undefined }],
    ['NAME', { field: 'NAME', direction: 'ASC' }, { sort: 'NAME', dir: 'DESC' }],
    ['NAME', { field: 'NAME', direction: 'DESC' }, { sort: 'NAME', dir: undefined }],
    ['CREATED_AT', { field: 'CREATED_AT', direction: 'DESC' }, { sort: 'CREATED_AT', dir: undefined }],
  ])('%s under %j changes %j', (field, current, change) => {
    expect(sortChange(field, current)).toEqual(change);
  });
});

describe('the filters popover', () => {
  it.each<[DirectorySearch, number]>([
    [{ q: 'a', quick: 'new', practitioner: 'u1' }, 0],
    [{ branch: 'all', gender: 'MALE', tags: ['t1'], temporary: true }, 4],
  ])('counts the popover’s own filters in %j as %i', (search, count) => {
    expect(popoverFilterCount(search)).toBe(count);
  });

  it.each<[string, string | null, Partial<DirectorySearch>]>([
    ['branch-a', 'branch-a', { branch: undefined }],
    ['branch-b', 'branch-a', { branch: 'branch-b' }],
    ['all', 'branch-a', { branch: 'all' }],
  ])('choosing branch %s with %s current changes %j', (chosen, current, change) => {
    expect(branchChange(chosen, current)).toEqual(change);
  });

  it.each<[string, string[], Partial<DirectorySearch>]>([
    ['t3', ['t1'], { tags: ['t1', 't3'] }],
    ['t1', ['t3', 't1'], { tags: ['t3'] }],
    ['t2', ['t2'], { tags: undefined }],
    ['t1', ['t3'], { tags: ['t1', 't3'] }],
  ])('switching tag %s with %j chosen changes %j', (tag, chosen, change) => {
    expect(tagChange(tag, chosen, ['t1', 't2', 't3'])).toEqual(change);
  });
});
