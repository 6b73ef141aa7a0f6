import type { DirectoryGroupBy, DirectorySearch } from '../directoryTypes';

/**
 * The directory address a group row leads to: the list of all patients filtered by the group's practitioner,
 * referral source or tag, in the same branch; null for the group of patients with none, which has no link.
 */
export function groupLinkSearch(search: DirectorySearch, by: DirectoryGroupBy, key: string | null): DirectorySearch | null {
  if (key === null) return null;
  const branch = search.branch === undefined ? {} : { branch: search.branch };
  switch (by) {
    case 'PRACTITIONER':
      return { ...branch, practitioner: key };
    case 'REFERRAL':
      return { ...branch, referral: key };
    case 'TAG':
      return { ...branch, tags: [key] };
  }
}
