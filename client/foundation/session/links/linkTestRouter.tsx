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
import { catalogues } from '../../i18n/catalogues';
import type { Catalogue } from '../../i18n/catalogue';
import type { Language } from '../../i18n/languages';
import type { Services } from '../../app/services';
import { ServicesProvider } from '../../app/ServicesProvider';
import passwordAr from '../password/messages.ar.json';
import passwordEn from '../password/messages.en.json';
import signInAr from '../signin/messages.ar.json';
import signInEn from '../signin/messages.en.json';
import { forgotSearchSchema, searchParser, tokenSearchSchema } from '../routing/searchSchemas';
import linksAr from './messages.ar.json';
import linksEn from './messages.en.json';

function withAuthTexts(base: Catalogue, ...parts: { auth: Catalogue }[]): Catalogue {
  const auth: Record<string, string | Catalogue> = {};
  for (const part of parts) Object.assign(auth, part.auth);
  return { ...base, auth };
}

const testCatalogues = {
  en: withAuthTexts(catalogues.en, signInEn, passwordEn, linksEn),
  ar: withAuthTexts(catalogues.ar, signInAr, passwordAr, linksAr),
};

export interface LinkScreens {
  readonly '/auth/verify'?: ComponentType<{ token?: string }>;
  readonly '/auth/reset'?: ComponentType<{ token?: string }>;
  readonly '/auth/link'?: ComponentType<{ token?: string }>;
  readonly '/auth/forgot'?: ComponentType<{ companyLogin?: string }>;
}

/** Where the screens lead: the sign-in route and the home route show their address for the tests to read. */
function AddressProbe() {
  return <p data-testid="arrived">arrived</p>;
}

export function renderLinkScreen(
  address: string,
  screens: LinkScreens,
  services: Partial<Services>,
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
  const signIn = createRoute({ getParentRoute: () => rootRoute, path: '/sign-in', component: AddressProbe });
  const home = createRoute({ getParentRoute: () => rootRoute, path: '/', component: AddressProbe });
  const history = createMemoryHistory({ initialEntries: [address] });
  const router: AnyRouter = createRouter({ routeTree: rootRoute.addChildren([...routes, signIn, home]), history });
  const view = render(
    <StrictMode>
      <ServicesProvider services={services as Services}>
        <I18nProvider locale={locale} catalogues={testCatalogues}>
          <RouterProvider router={router} />
        </I18nProvider>
      </ServicesProvider>
    </StrictMode>,
  );
  return { ...view, router, history };
}
