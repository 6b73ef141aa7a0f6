import { NotificationBell } from '../../notifications/components/NotificationBell';
import { WorkspaceSearch } from '../../workspace/palette/WorkspaceSearch';
import { AccountMenu } from './AccountMenu';
import { BranchSwitcher } from './BranchSwitcher';
import { PageHeading } from './PageHeading';

/** The heading with today's date, the branch, the search trigger, the notifications and the user's own controls. */
export function TopBar() {
  return (
    <header className="top-bar">
      <PageHeading />
      <BranchSwitcher />
      <span className="top-bar__spacer" />
      <WorkspaceSearch />
      <NotificationBell />
      <AccountMenu />
    </header>
  );
}
