import { getRouteApi } from '@tanstack/react-router';
import { ModuleRegistryContext } from '../../foundation/shell/modules/registry';
import { ShellProvider } from '../../foundation/shell/context/ShellProvider';
import { ShellLayout } from '../../foundation/shell/layout/ShellLayout';

const application = getRouteApi('/application');

/** The shell around every signed-in screen, with who is signed in and what the modules add to it. */
export function ApplicationShell() {
  const { me, registry } = application.useLoaderData();
  return (
    <ModuleRegistryContext.Provider value={registry}>
      <ShellProvider me={me}>
        <ShellLayout />
      </ShellProvider>
    </ModuleRegistryContext.Provider>
  );
}
