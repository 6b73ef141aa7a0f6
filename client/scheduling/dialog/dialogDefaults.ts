import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import type { AppointmentDialogInit, AppointmentDialogMode } from '../dialogStore/appointmentDialogStore';
import { addMinutes } from '../shared/clinicTime';
import type { AppointmentStatus } from '../shared/appointmentStatus';
import type { ScheduleDoctor } from '../shared/schedule';
import { draftOf, NO_REPEAT, wallTime, type AppointmentDraft, type LoadedAppointment } from './appointmentForm';

/** What the dialog's opening values are worked out from. */
export interface DefaultsSource {
  readonly mode: AppointmentDialogMode;
  readonly init: AppointmentDialogInit;
  /** The visit being edited, or the canceled one being rebooked. */
  readonly appointment: LoadedAppointment | null;
  readonly doctors: readonly ScheduleDoctor[];
  readonly meId: string;
  readonly timeZone: string;
  readonly today: CalendarDay;
  readonly slotMinutes: number;
  readonly initialStatus: AppointmentStatus;
  /** The doctor's first free start today, from what is already known (no request); null when there is none. */
  readonly firstFree: (doctor: ScheduleDoctor) => string | null;
}

export interface DialogDefaults {
  readonly draft: AppointmentDraft;
  /** The start came from the first free slot, so choosing another doctor fills it again. */
  readonly startIsAutomatic: boolean;
}

/** A doctor's usual visit length: their own default, else one slot. */
export function usualMinutes(doctor: ScheduleDoctor | undefined, slotMinutes: number): number {
  return doctor?.defaultAppointmentMinutes ?? slotMinutes;
}

const EMPTY: Omit<AppointmentDraft, 'status' | 'date'> = {
  patientId: null,
  doctorId: '',
  assistantIds: [],
  roomId: '',
  typeId: '',
  startTime: '',
  endTime: '',
  notifySms: true,
  notifyWhatsapp: false,
  title: '',
  details: '',
  alertNote: '',
  isUrgent: false,
  isOnline: false,
  ...NO_REPEAT,
  repeatDates: [],
  customValues: {},
};

function defaultDoctor(source: DefaultsSource): string {
  const { init, appointment, doctors, meId, mode } = source;
  if (init.doctorId !== undefined) return init.doctorId;
  if (appointment) return appointment.doctorId;
  if (mode !== 'create') return '';
  if (doctors.length === 1) return doctors[0]!.id;
  return doctors.some((doctor) => doctor.id === meId) ? meId : '';
}

/**
 * The dialog's opening values: the store's values over the visit's (an edit, or a rebook's old visit with empty
 * times and the initial status), else a fresh booking for today; a missing end is the start plus the doctor's usual
 * length, and a fresh booking on today's date without a start takes the doctor's first free slot.
 */
export function dialogDefaults(source: DefaultsSource): DialogDefaults {
  const { mode, init, appointment, timeZone } = source;
  const loaded = appointment ? draftOf(appointment, timeZone) : null;
  const base: AppointmentDraft =
    mode === 'edit' && loaded
      ? loaded
      : {
          ...EMPTY,
          ...(loaded ? { ...loaded, startTime: '', endTime: '' } : {}),
          date: loaded?.date ?? source.today,
          status: source.initialStatus,
        };
  const doctorId = defaultDoctor(source);
  const doctor = source.doctors.find((each) => each.id === doctorId);
  const length = usualMinutes(doctor, source.slotMinutes);
  const draft: AppointmentDraft = {
    ...base,
    doctorId,
    assistantIds: base.assistantIds.filter((id) => id !== doctorId),
    ...(init.patientId !== undefined ? { patientId: init.patientId } : {}),
    ...(init.roomId !== undefined ? { roomId: init.roomId ?? '' } : {}),
  };
  if (init.startsAt !== undefined) {
    const start = wallTime(init.startsAt, timeZone);
    const end = wallTime(init.endsAt ?? addMinutes(init.startsAt, length), timeZone);
    return { draft: { ...draft, date: start.date, startTime: start.time, endTime: end.time }, startIsAutomatic: false };
  }
  if (mode === 'create' && draft.date === source.today && doctor) {
    const free = source.firstFree(doctor);
    if (free !== null) {
      const end = wallTime(addMinutes(free, length), timeZone);
      return { draft: { ...draft, startTime: wallTime(free, timeZone).time, endTime: end.time }, startIsAutomatic: true };
    }
  }
  return { draft, startIsAutomatic: false };
}
