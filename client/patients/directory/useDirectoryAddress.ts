import { getRouteApi, useRouter } from '@tanstack/react-router';
import { useCallback, useMemo } from 'react';
import { hasAnyOf } from '../../foundation/shell/access/accessLevel';
import { useShell } from '../../foundation/shell/context/useShell';
import { mergeDirectorySearch, usableDirectorySearch, type SearchAccess } from './directorySearch';
import type { DirectorySearch } from './directoryTypes';

const directoryRoute = getRouteApi('/application/patients/');

/** The directory's state from the address, and the one way to change it (replacing the history entry). */
export function useDirectoryAddress() {
  const { me, granted } = useShell();
  const raw: DirectorySearch = directoryRoute.useSearch();
  const navigate = directoryRoute.useNavigate();
  const router = useRouter();
  const mayRemind = hasAnyOf(granted, 'VIEW_PATIENTS_REMINDER');
  const access: SearchAccess = useMemo(
    () => ({ branchIds: me.branches.map((branch) => branch.id), mayRemind }),
    [me.branches, mayRemind],
  );
  const search = useMemo(() => usableDirectorySearch(raw, access), [raw, access]);
  const change = useCallback(
    (update: Partial<DirectorySearch>) => {
      // While the app is already on its way elsewhere (a record whose screen is still loading), a late change here —
      // the search box's delayed commit — would cancel that trip and pull the user back to the list.
      const shown = router.state.resolvedLocation;
      if (shown && router.latestLocation.pathname !== shown.pathname) return;
      void navigate({ search: (current) => mergeDirectorySearch(usableDirectorySearch(current, access), update), replace: true });
    },
    [navigate, access, router],
  );
  return { search, change };
}
