import { skipToken, useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import { BulkPractitionerChoicesDocument } from '../../../src/gql/graphql';
import { addDays, todayInZone, zonedDateTimeToIso } from '../../../foundation/locale/dates/calendarDays';
import { useShell } from '../../../foundation/shell/context/useShell';

/** The doctors on the current branch's calendar today, once `wanted`; none without a branch. */
export function usePractitionerChoices(wanted: boolean) {
  const { me, branch } = useShell();
  const timeZone = me.company.timeZone;
  const range = useMemo(() => {
    const today = todayInZone(timeZone);
    return { from: zonedDateTimeToIso(today, 0, 0, timeZone), to: zonedDateTimeToIso(addDays(today, 1), 0, 0, timeZone) };
  }, [timeZone]);
  const { data, loading, error } = useQuery(
    BulkPractitionerChoicesDocument,
    wanted && branch ? { variables: { branchId: branch.id, ...range } } : skipToken,
  );
  return { doctors: data?.branchCalendar.doctors.map((doctor) => doctor.user) ?? [], loading, failed: error !== undefined };
}
