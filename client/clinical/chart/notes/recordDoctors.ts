import { Temporal } from 'temporal-polyfill';

export interface DoctorOption {
  readonly id: string;
  readonly name: string;
}

/** Today in the clinic's time zone as the ISO instants of its first and last moment. */
export function todayRange(timeZone: string, now: Temporal.Instant): { from: string; to: string } {
  const start = now.toZonedDateTimeISO(timeZone).startOfDay();
  const end = start.add({ days: 1 }).subtract({ milliseconds: 1 });
  return { from: start.toInstant().toString(), to: end.toInstant().toString() };
}

/**
 * The doctors a record may name: today's doctors on the branch calendar, plus the record's own doctor when that
 * one is not working today, each once.
 */
export function doctorOptions(today: readonly DoctorOption[], recordDoctor: DoctorOption | null | undefined): DoctorOption[] {
  const options = [...today];
  if (recordDoctor && !options.some((doctor) => doctor.id === recordDoctor.id)) options.push(recordDoctor);
  return options;
}
