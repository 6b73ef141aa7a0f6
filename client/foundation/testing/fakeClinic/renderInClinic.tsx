/**
 * A piece of the client in a small signed-in page whose requests reach a fake clinic service: the Apollo client,
 * the catalogue in the page's language, the toasts, and the shell's signed-in user, branch and formatters. Given a
 * path, the piece is rendered under a memory router at that address.
 */
import { ApolloProvider } from '@apollo/client/react';
import { createMemoryHistory, createRootRoute, createRouter, RouterProvider, type AnyRouter } from '@tanstack/react-router';
import { render, type RenderResult } from '@testing-library/react';
import type { ReactNode } from 'react';
import { Toaster } from 'sonner';
import type { Services } from '../../app/services';
import { ServicesContext } from '../../app/servicesContext';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import { createFormatters } from '../../locale/numbers/formatters';
import type { Me } from '../../session/routing/loadMe';
import { grantedFrom } from '../../shell/access/accessLevel';
import { ShellContext, type ShellContextValue } from '../../shell/context/shellContext';
import { fakeMe } from '../fakeMe';
import type { ClientOptions, ClinicService } from './fakeClinic';

export interface ClinicPageOptions extends ClientOptions {
  readonly me?: Me;
  readonly locale?: Language;
  /** The address of a memory router the piece renders under; without it, no router. */
  readonly path?: string;
  /** What choosing another branch does; nothing by default. */
  readonly selectBranch?: (branchId: string) => void;
  /** The page's services, for pieces that use them (the live events, the session). */
  readonly services?: Services;
}

export interface ClinicPage extends RenderResult {
  readonly client: ReturnType<ClinicService['createClient']>;
  /** The memory router, when a path was given. */
  readonly router: AnyRouter | undefined;
}

export function renderInClinic(clinic: ClinicService, ui: ReactNode, options: ClinicPageOptions = {}): ClinicPage {
  const { me = fakeMe(), locale = 'en', path, selectBranch = () => undefined, services, watchFetchPolicy } = options;
  const client = clinic.createClient({ watchFetchPolicy });
  const shell: ShellContextValue = {
    me,
    granted: grantedFrom(me.permissions),
    branch: me.branches[0] ?? null,
    selectBranch,
    formatters: createFormatters({ locale, currency: me.company.currency, timeZone: me.company.timeZone }),
    visibleModules: [],
  };
  const signedIn = <ShellContext.Provider value={shell}>{ui}</ShellContext.Provider>;
  const router =
    path === undefined
      ? undefined
      : createRouter({
          routeTree: createRootRoute({ component: () => signedIn }),
          defaultNotFoundComponent: () => null,
          history: createMemoryHistory({ initialEntries: [path] }),
        });
  const page = (
    <ApolloProvider client={client}>
      <I18nProvider locale={locale}>
        <Toaster />
        {router ? <RouterProvider router={router} /> : signedIn}
      </I18nProvider>
    </ApolloProvider>
  );
  const result = render(services ? <ServicesContext.Provider value={services}>{page}</ServicesContext.Provider> : page);
  return { ...result, client, router };
}
