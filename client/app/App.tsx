import { ApolloProvider } from '@apollo/client/react';
import { RouterProvider } from '@tanstack/react-router';
import { MotionConfig } from 'motion/react';
import { I18nProvider } from '../foundation/i18n/I18nProvider';
import type { Language } from '../foundation/i18n/languages';
import { AppToaster } from '../foundation/app/AppToaster';
import type { createAppRouter } from './router';
import type { Services } from '../foundation/app/services';
import { ServicesProvider } from '../foundation/app/ServicesProvider';

export interface AppProps {
  readonly services: Services;
  readonly router: ReturnType<typeof createAppRouter>;
  readonly locale: Language;
}

export function App({ services, router, locale }: AppProps) {
  return (
    <ServicesProvider services={services}>
      <ApolloProvider client={services.graphqlClient}>
        <I18nProvider locale={locale}>
          <MotionConfig reducedMotion="user">
            <AppToaster />
            <RouterProvider router={router} />
          </MotionConfig>
        </I18nProvider>
      </ApolloProvider>
    </ServicesProvider>
  );
}
