import { ApolloProvider } from '@apollo/client/react';
import { getRouteApi } from '@tanstack/react-router';
import { ServicesProvider } from '../../foundation/app/ServicesProvider';
import { ModuleRegistryContext } from '../../foundation/shell/modules/registry';
import { ShellProvider } from '../../foundation/shell/context/ShellProvider';
import { ShellLayout } from '../../foundation/shell/layout/ShellLayout';

const application = getRouteApi('/application');

/**
 * The shell around every signed-in screen, with the signed-in services and their GraphQL client, who is signed in
 * and what the modules add to it.
 */
export function ApplicationShell() {
  const { me, registry, services } = application.useLoaderData();
  return (
    <ServicesProvider services={services}>
      <ApolloProvider client={services.graphqlClient}>
        <ModuleRegistryContext.Provider value={registry}>
          <ShellProvider me={me}>
            <ShellLayout />
          </ShellProvider>
        </ModuleRegistryContext.Provider>
      </ApolloProvider>
    </ServicesProvider>
  );
}
