import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { Temporal } from 'temporal-polyfill';
import { ChartDoctorsTodayDocument } from '../../../src/gql/graphql';
import { useShell } from '../../../foundation/shell/context/useShell';
import { doctorOptions, todayRange, type DoctorOption } from './recordDoctors';

/** The doctor choices of a tooth record's dialog: today's doctors of the current branch and the record's doctor. */
export function useRecordDoctors(recordDoctor: DoctorOption | null | undefined): readonly DoctorOption[] {
  const { me, branch } = useShell();
  const [range] = useState(() => todayRange(me.company.timeZone, Temporal.Now.instant()));
  const calendar = useQuery(ChartDoctorsTodayDocument, {
    variables: { branchId: branch?.id ?? '', ...range },
    skip: branch === null,
  });
  const today = calendar.data?.branchCalendar.doctors.map((doctor) => doctor.user) ?? [];
  return doctorOptions(today, recordDoctor);
}
