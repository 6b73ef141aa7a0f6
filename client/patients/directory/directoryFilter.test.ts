import { Temporal } from 'temporal-polyfill';
import { describe, expect, it } from 'vitest';
import { directoryFilter, directorySort, quickCountFilters } from './directoryFilter';
import type { DirectoryFilter, DirectorySearch, DirectorySort } from './directoryTypes';

// 22:30 UTC on Wednesday 16 December 2026 is already Thursday the 17th in Baghdad (UTC+3): every day below is the
// clinic's, not the machine's.
const clock = { now: Temporal.Instant.from('2026-12-16T22:30:00Z'), timeZone: 'Asia/Baghdad' };
const context = { ...clock, currentBranchId: 'branch-a', userId: 'user-1' };
const thisWeek = { dueFrom: '2026-12-13', dueTo: '2026-12-19' };
const monthStart = '2026-12-01T00:00:00+03:00';

describe('the server filter of the directory', () => {
  it.each<[string, DirectorySearch, DirectoryFilter]>([
    ['defaults to the shell’s branch', {}, { branchId: 'branch-a' }],
    ['all branches sends no branch', { branch: 'all' }, {}],
    ['sends the search text untrimmed, but not a blank one', { q: ' ali ', branch: 'all' }, { search: ' ali ' }],
    ['drops blank search text', { q: '   ', branch: 'all' }, {}],
    ['copies the filters', { branch: 'branch-b', tags: ['t1'], gender: 'MALE', temporary: true, practitioner: 'u2', referral: 'r1' },
      { branchId: 'branch-b', tagIds: ['t1'], gender: 'MALE', temporary: true, practitionerId: 'u2', referralSourceId: 'r1' }],
    ['mine beats the practitioner filter', { branch: 'all', list: 'mine', practitioner: 'u2' }, { practitionerId: 'user-1' }],
    ['disabled list', { branch: 'all', list: 'disabled' }, { status: 'DISABLED' }],
    ['pending list', { branch: 'all', list: 'pending' }, { status: 'PENDING' }],
    ['recalls default to this week, Sunday to Saturday', { branch: 'all', list: 'recalls' }, thisWeek],
    ['overdue recalls end yesterday', { branch: 'all', list: 'recalls', due: 'overdue' }, { dueTo: '2026-12-16' }],
    ['recalls of this month', { branch: 'all', list: 'recalls', due: 'month' }, { dueFrom: '2026-12-01', dueTo: '2026-12-31' }],
    ['the due range outside the recalls list does nothing', { branch: 'all', due: 'month' }, {}],
    ['copies the registration range and birthday', { branch: 'all', createdFrom: '2026-01-01T00:00:00Z', createdTo: '2026-02-01T00:00:00Z', birthday: 'WEEK' },
      { createdFrom: '2026-01-01T00:00:00Z', createdTo: '2026-02-01T00:00:00Z', birthday: 'WEEK' }],
    ['new this month starts at the clinic’s month start', { branch: 'all', quick: 'new' }, { createdFrom: monthStart }],
    ['new this month keeps a later registration start', { branch: 'all', quick: 'new', createdFrom: '2026-12-10T00:00:00Z' },
      { createdFrom: '2026-12-10T00:00:00Z' }],
    ['new this month replaces an earlier registration start', { branch: 'all', quick: 'new', createdFrom: '2026-11-30T20:59:00Z' },
      { createdFrom: monthStart }],
    ['birthdays card asks for today', { branch: 'all', quick: 'birthdays', birthday: 'MONTH' }, { birthday: 'TODAY' }],
    ['recalls card asks for this week', { branch: 'all', quick: 'recalls' }, thisWeek],
  ])('%s', (_, search, expected) => {
    expect(directoryFilter(search, context)).toEqual(expected);
  });

  it('starts the week on the day itself on a Sunday', () => {
    const sunday = { ...context, now: Temporal.Instant.from('2026-12-20T08:00:00Z') };
    expect(directoryFilter({ branch: 'all', quick: 'recalls' }, sunday)).toEqual({ dueFrom: '2026-12-20', dueTo: '2026-12-26' });
  });

  it('sends no branch when the user has none and the address names none', () => {
    expect(directoryFilter({}, { ...context, currentBranchId: null })).toEqual({});
  });
});

describe('the sort of the directory', () => {
  it.each<[DirectorySearch, DirectorySort]>([
    [{}, { field: 'CREATED_AT', direction: 'DESC' }],
    [{ list: 'recalls' }, { field: 'DUE_DATE', direction: 'ASC' }],
    [{ sort: 'NAME' }, { field: 'NAME', direction: 'ASC' }],
    [{ list: 'recalls', sort: 'FILE_NUMBER', dir: 'DESC' }, { field: 'FILE_NUMBER', direction: 'DESC' }],
  ])('%j sorts by %j', (search, expected) => {
    expect(directorySort(search)).toEqual(expected);
  });
});

describe('the quick cards’ filters', () => {
  it('limits each card to the branch and uses the clinic’s month and week', () => {
    expect(quickCountFilters('branch-b', clock)).toEqual({
      newThisMonth: { branchId: 'branch-b', createdFrom: monthStart },
      birthdaysToday: { branchId: 'branch-b', birthday: 'TODAY' },
      recallsThisWeek: { branchId: 'branch-b', ...thisWeek },
      pending: { branchId: 'branch-b', status: 'PENDING' },
    });
  });

  it('counts every branch without one', () => {
    expect(quickCountFilters(null, clock).pending).toEqual({ status: 'PENDING' });
  });
});
