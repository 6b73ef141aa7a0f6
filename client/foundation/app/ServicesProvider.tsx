import type { ReactNode } from 'react';
import type { Services } from './services';
import { ServicesContext, StartServicesContext } from './servicesContext';
import type { StartServices } from './startServices';

/** The services of the whole page, at its root: the signed-in area adds the rest with `ServicesProvider`. */
export function StartServicesProvider({ services, children }: { readonly services: StartServices; readonly children: ReactNode }) {
  return <StartServicesContext.Provider value={services}>{children}</StartServicesContext.Provider>;
}

/** Every service, for what is below it; the signed-in services are start services too. */
export function ServicesProvider({ services, children }: { readonly services: Services; readonly children: ReactNode }) {
  return (
    <StartServicesContext.Provider value={services}>
      <ServicesContext.Provider value={services}>{children}</ServicesContext.Provider>
    </StartServicesContext.Provider>
  );
}
