import { useQuery } from '@apollo/client/react';
import { useEffect, useState } from 'react';
import { GlobalConditionsDocument } from '../../src/gql/graphql';

export const GLOBAL_SEARCH_DELAY_MS = 250;
export const GLOBAL_SEARCH_MAX = 100;

/** The shared conditions matching the typed text, asked 250 ms after typing stops; null text for an empty box. */
export function useGlobalConditions(typed: string, enabled: boolean) {
  const [search, setSearch] = useState<string | null>(null);
  useEffect(() => {
    const timer = setTimeout(() => {
      const text = typed.trim().slice(0, GLOBAL_SEARCH_MAX);
      setSearch(text === '' ? null : text);
    }, GLOBAL_SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [typed]);
  const { data } = useQuery(GlobalConditionsDocument, { variables: { search }, skip: !enabled });
  return enabled ? (data?.globalConditions ?? []) : [];
}
