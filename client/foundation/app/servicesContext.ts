import { createContext, useContext } from 'react';
import type { Services } from './services';
import type { StartServices } from './startServices';

export const StartServicesContext = createContext<StartServices | null>(null);
export const ServicesContext = createContext<Services | null>(null);

/** The services every screen has, signed in or not. */
export function useStartServices(): StartServices {
  const services = useContext(StartServicesContext);
  if (!services) throw new Error('useStartServices needs a StartServicesProvider above it');
  return services;
}

/** The signed-in area's services: only below the shell (or a harness's `ServicesProvider`). */
export function useServices(): Services {
  const services = useContext(ServicesContext);
  if (!services) throw new Error('useServices needs a ServicesProvider above it');
  return services;
}
