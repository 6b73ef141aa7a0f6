import { RouterProvider } from '@tanstack/react-router';
import { MotionConfig } from 'motion/react';
import { I18nProvider } from '../foundation/i18n/I18nProvider';
import type { Language } from '../foundation/i18n/languages';
import { AppToaster } from '../foundation/app/AppToaster';
import type { createAppRouter } from './router';
import type { StartServices } from '../foundation/app/startServices';
import { StartServicesProvider } from '../foundation/app/ServicesProvider';

export interface AppProps {
  readonly services: StartServices;
  readonly router: ReturnType<typeof createAppRouter>;
  readonly locale: Language;
}

/** The page's root: the GraphQL client and the shell come with the signed-in area (`ApplicationShell`). */
export function App({ services, router, locale }: AppProps) {
  return (
    <StartServicesProvider services={services}>
      <I18nProvider locale={locale}>
        <MotionConfig reducedMotion="user">
          <AppToaster />
          <RouterProvider router={router} />
        </MotionConfig>
      </I18nProvider>
    </StartServicesProvider>
  );
}
