import type { ReactNode } from 'react';
import type { Services } from './services';
import { ServicesContext } from './servicesContext';

export function ServicesProvider({ services, children }: { readonly services: Services; readonly children: ReactNode }) {
  return <ServicesContext.Provider value={services}>{children}</ServicesContext.Provider>;
}
