import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { addMinutes, minutesBetween } from '../shared/clinicTime';
import type { ScheduleDoctor } from '../shared/schedule';
import { wallInstant, wallTime, type AppointmentDraft } from './appointmentForm';
import { usualMinutes } from './dialogDefaults';

// How the dialog's times follow what the desk changes, until the desk types an end of its own.

/** The end that keeps the visit's length when its start moves from `previous` to `startTime`; null to leave it. */
export function endKeepingLength(previous: Pick<AppointmentDraft, 'date' | 'startTime' | 'endTime'>, startTime: string, timeZone: string): string | null {
  const oldStart = wallInstant(previous.date, previous.startTime, timeZone);
  const oldEnd = wallInstant(previous.date, previous.endTime, timeZone);
  const newStart = wallInstant(previous.date, startTime, timeZone);
  if (oldStart === null || oldEnd === null || newStart === null) return null;
  const length = minutesBetween(oldStart, oldEnd);
  return length > 0 ? wallTime(addMinutes(newStart, length), timeZone).time : null;
}

export interface DoctorChangeContext {
  readonly startIsAutomatic: boolean;
  readonly endTyped: boolean;
  readonly timeZone: string;
  readonly today: CalendarDay;
  readonly slotMinutes: number;
  readonly firstFree: (doctor: ScheduleDoctor) => string | null;
}

/**
 * The fields that change with the doctor: never among the assistants; a start the dialog filled is refilled from the
 * new doctor's first free slot; and, while the desk has not typed an end, the end is the new doctor's usual length.
 */
export function followDoctor(draft: AppointmentDraft, doctor: ScheduleDoctor | undefined, context: DoctorChangeContext): Partial<AppointmentDraft> {
  const change: Partial<AppointmentDraft> = {};
  if (draft.assistantIds.includes(draft.doctorId)) change.assistantIds = draft.assistantIds.filter((id) => id !== draft.doctorId);
  if (doctor === undefined || context.endTyped) return change;
  const length = usualMinutes(doctor, context.slotMinutes);
  let start = wallInstant(draft.date, draft.startTime, context.timeZone);
  if (context.startIsAutomatic && draft.date === context.today) {
    const free = context.firstFree(doctor);
    if (free !== null) {
      start = free;
      change.startTime = wallTime(free, context.timeZone).time;
    }
  }
  if (start !== null) change.endTime = wallTime(addMinutes(start, length), context.timeZone).time;
  return change;
}
