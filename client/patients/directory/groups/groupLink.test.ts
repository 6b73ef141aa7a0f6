import { describe, expect, it } from 'vitest';
import type { DirectoryGroupBy, DirectorySearch } from '../directoryTypes';
import { groupLinkSearch } from './groupLink';

describe('group row links', () => {
  it.each<[string, DirectorySearch, DirectoryGroupBy, string | null, DirectorySearch | null]>([
    ['a practitioner, keeping the branch', { list: 'groups', branch: 'branch-b', page: 2 }, 'PRACTITIONER', 'user-7', { branch: 'branch-b', practitioner: 'user-7' }],
    ['a referral source', { list: 'groups', groupBy: 'REFERRAL' }, 'REFERRAL', 'ref-1', { referral: 'ref-1' }],
    ['a tag, across all branches', { list: 'groups', branch: 'all', groupBy: 'TAG' }, 'TAG', 'tag-vip', { branch: 'all', tags: ['tag-vip'] }],
    ['nothing for the "Not set" group', { list: 'groups' }, 'TAG', null, null],
  ])('leads to %s', (_case, search, by, key, expected) => {
    expect(groupLinkSearch(search, by, key)).toEqual(expected);
  });
});
