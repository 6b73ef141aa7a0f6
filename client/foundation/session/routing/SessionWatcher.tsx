import { useRouter } from '@tanstack/react-router';
import { useEffect } from 'react';
import { useStartServices } from '../../app/servicesContext';
import { watchSession } from './sessionWatcher';

/** Mounted once at the root of the route tree. */
export function SessionWatcher() {
  const { session, signedIn: graphqlClient } = useStartServices();
  const router = useRouter();
  useEffect(() => watchSession({ session, graphqlClient, router }), [session, graphqlClient, router]);
  return null;
}
