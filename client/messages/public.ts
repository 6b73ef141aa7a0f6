// What the rest of the application uses of the messages module.
import type { AnyRoute } from '@tanstack/react-router';
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { upcomingModule } from '../foundation/shell/screens/moduleRoutes';

export const messagesModule = {
  id: 'messages',
  routes: <TParent extends AnyRoute>(application: TParent) => upcomingModule(application, '/messages', 'messages'),
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;

/** The clinic's messaging settings: the one document every screen reads them with. */
export { CommsSettingsDocument, type CommsSettingsQuery } from '../src/gql/graphql';
