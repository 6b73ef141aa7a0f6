import { useRouter } from '@tanstack/react-router';
import { useEffect } from 'react';
import { useServices } from '../../app/servicesContext';
import { watchSession } from './sessionWatcher';

/** Mounted once at the root of the route tree. */
export function SessionWatcher() {
  const { session, graphqlClient } = useServices();
  const router = useRouter();
  useEffect(() => watchSession({ session, graphqlClient, router }), [session, graphqlClient, router]);
  return null;
}
