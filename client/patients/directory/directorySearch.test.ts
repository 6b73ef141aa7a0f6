import { describe, expect, it } from 'vitest';
import { mergeDirectorySearch, parseDirectorySearch, usableDirectorySearch } from './directorySearch';
import type { DirectorySearch } from './directoryTypes';

describe('reading the directory address', () => {
  const long = 'x'.repeat(120);
  it.each<[string, Record<string, unknown>, DirectorySearch]>([
    ['cuts the search text to 100 characters', { q: long }, { q: 'x'.repeat(100) }],
    ['takes a number typed as search text as text', { q: 123 }, { q: '123' }],
    ['drops empty search text', { q: '' }, {}],
    ['drops a page size outside 25, 50, 100', { size: 30 }, {}],
    ['keeps a page size of 50', { size: 50 }, { size: 50 }],
    ['drops page 0 and an unknown direction', { page: 0, dir: 'DOWN' }, {}],
    ['keeps page 3', { page: 3 }, { page: 3 }],
    ['drops an unknown list, quick card and sort', { list: 'vip', quick: 'old', sort: 'AGE' }, {}],
    ['keeps known lists and enumerations', { list: 'recalls', due: 'overdue', gender: 'FEMALE', birthday: 'WEEK' },
      { list: 'recalls', due: 'overdue', gender: 'FEMALE', birthday: 'WEEK' }],
    ['keeps temporary only when true', { temporary: false }, {}],
    ['reads one tag as a list of one and numeric ids as text', { tags: 7, practitioner: 12 }, { tags: ['7'], practitioner: '12' }],
    ['drops a tag list holding an empty id', { tags: ['a', ''] }, {}],
    ['drops more than 50 tags', { tags: Array.from({ length: 51 }, (_, i) => `t${i}`) }, {}],
    ['drops malformed dates and timestamps without offset', { dueFrom: '2026-13-01', createdFrom: '2026-12-01T00:00:00' }, {}],
    ['keeps ISO dates and timestamps with offset', { dueTo: '2026-12-31', createdFrom: '2026-12-01T00:00:00+03:00' },
      { dueTo: '2026-12-31', createdFrom: '2026-12-01T00:00:00+03:00' }],
    ['drops an empty branch', { branch: '' }, {}],
  ])('%s', (_, raw, expected) => {
    expect(parseDirectorySearch(raw)).toEqual(expected);
  });
});

describe('writing a change into the directory address', () => {
  it.each<[string, DirectorySearch, Partial<DirectorySearch>, DirectorySearch]>([
    ['a filter change goes back to the first page', { page: 4, q: 'ali' }, { gender: 'MALE' }, { q: 'ali', gender: 'MALE' }],
    ['a page change keeps the filter', { q: 'ali' }, { page: 2 }, { q: 'ali', page: 2 }],
    ['page 1 and 25 rows are written absent', { page: 3, size: 50 }, { page: 1, size: 25 }, {}],
    ['choosing the birthdays card drops the birthday filter', { birthday: 'MONTH' }, { quick: 'birthdays' }, { quick: 'birthdays' }],
    ['another card keeps the birthday filter', { birthday: 'MONTH' }, { quick: 'new' }, { birthday: 'MONTH', quick: 'new' }],
    ['an absent value removes the parameter', { list: 'mine', q: 'x' }, { list: undefined }, { q: 'x' }],
    ['a sort change drops the page', { page: 2 }, { sort: 'NAME', dir: 'DESC' }, { sort: 'NAME', dir: 'DESC' }],
  ])('%s', (_, current, change, expected) => {
    expect(mergeDirectorySearch(current, change)).toEqual(expected);
  });
});

describe('parameters the user may not use', () => {
  const access = { branchIds: ['branch-a', 'branch-b'], mayRemind: false };
  it.each<[string, DirectorySearch, DirectorySearch]>([
    ['an unknown branch is dropped', { branch: 'branch-z', q: 'a' }, { q: 'a' }],
    ['one of the user’s branches stays', { branch: 'branch-b' }, { branch: 'branch-b' }],
    ['all branches stays', { branch: 'all' }, { branch: 'all' }],
    ['the reminders list without its permission is dropped', { list: 'remind' }, {}],
  ])('%s', (_, search, expected) => {
    expect(usableDirectorySearch(search, access)).toEqual(expected);
  });

  it('keeps the reminders list for a permitted user', () => {
    expect(usableDirectorySearch({ list: 'remind' }, { ...access, mayRemind: true })).toEqual({ list: 'remind' });
  });
});
