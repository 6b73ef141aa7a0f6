// Renders the e-mailed-link screens in a memory router, the way the app's public routes do, for their tests.
import {
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  Outlet,
  RouterProvider,
  type AnyRouter,
} from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { StrictMode, type ComponentType } from 'react';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import { StartServicesProvider } from '../../app/ServicesProvider';
import type { StartServices } from '../../app/startServices';
import { searchParser } from '../../routing/searchRules';
import { forgotSearchSchema, tokenSearchSchema } from '../routing/searchSchemas';

export interface LinkScreens {
  readonly '/auth/verify'?: ComponentType<{ token?: string }>;
  readonly '/auth/reset'?: ComponentType<{ token?: string }>;
  readonly '/auth/link'?: ComponentType<{ token?: string }>;
  readonly '/auth/forgot'?: ComponentType<{ companyLogin?: string }>;
}

/** Where the screens lead: sign-in and home, as placeholders; the tests read the address from the history. */
function Arrived() {
  return <p>arrived</p>;
}

export function renderLinkScreen(
  address: string,
  screens: LinkScreens,
  services: Partial<StartServices>,
  { locale = 'en' as Language } = {},
) {
  const rootRoute = createRootRoute({ component: Outlet });
  const routes = Object.entries(screens).map(([path, Screen]) => {
    const schema = path === '/auth/forgot' ? forgotSearchSchema : tokenSearchSchema;
    const route = createRoute({
      getParentRoute: () => rootRoute,
      path,
      validateSearch: searchParser(schema),
      component: function LinkRoute() {
        const Component = Screen as ComponentType<Record<string, unknown>>;
        return <Component {...(route.useSearch() as Record<string, unknown>)} />;
      },
    });
    return route;
  });
  const signIn = createRoute({ getParentRoute: () => rootRoute, path: '/sign-in', component: Arrived });
  const home = createRoute({ getParentRoute: () => rootRoute, path: '/', component: Arrived });
  const history = createMemoryHistory({ initialEntries: [address] });
  const router: AnyRouter = createRouter({ routeTree: rootRoute.addChildren([...routes, signIn, home]), history });
  const view = render(
    <StrictMode>
      <StartServicesProvider services={services as StartServices}>
        <I18nProvider locale={locale}>
          <RouterProvider router={router} />
        </I18nProvider>
      </StartServicesProvider>
    </StrictMode>,
  );
  return { ...view, router, history };
}
