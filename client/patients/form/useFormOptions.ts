import { skipToken, useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import {
  PatientFormDoctorsDocument,
  PatientFormOptionsDocument,
  PatientPriceListOptionsDocument,
} from '../../src/gql/graphql';
import { addDays, todayInZone, zonedDateTimeToIso } from '../../foundation/locale/dates/calendarDays';
import { useShell } from '../../foundation/shell/context/useShell';

/** The clinic's settings, referral sources and custom fields the form is built from. */
export function useFormOptions() {
  const { data, loading, error, refetch } = useQuery(PatientFormOptionsDocument);
  const customFields = useMemo(() => [...(data?.customFields ?? [])].sort((a, b) => a.order - b.order), [data]);
  return { options: data ? { ...data, customFields } : undefined, loading, error, refetch };
}

/** The clinic's price lists, asked only when the user may see them. */
export function usePriceListOptions(wanted: boolean) {
  const { data, loading, error, refetch } = useQuery(PatientPriceListOptionsDocument, wanted ? {} : skipToken);
  return { priceLists: data?.priceLists, loading, failed: error !== undefined, retry: () => void refetch() };
}

/** The doctors on the chosen branch's calendar today (in the clinic's time zone); hidden lists when this fails. */
export function useFormDoctors(branchId: string) {
  const { me } = useShell();
  const timeZone = me.company.timeZone;
  const range = useMemo(() => {
    const today = todayInZone(timeZone);
    return { from: zonedDateTimeToIso(today, 0, 0, timeZone), to: zonedDateTimeToIso(addDays(today, 1), 0, 0, timeZone) };
  }, [timeZone]);
  const { data, error } = useQuery(PatientFormDoctorsDocument, branchId ? { variables: { branchId, ...range } } : skipToken);
  return { doctors: data?.branchCalendar.doctors.map((doctor) => doctor.user) ?? [], failed: error !== undefined };
}
