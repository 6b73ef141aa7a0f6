import { useSyncExternalStore } from 'react';

// The one appointment dialog of the client: any screen opens it here with what it knows (a slot, a visit, a patient),
// and the dialog, wherever it is mounted, shows it. Focus goes back to the element that had it when it opened.

export interface AppointmentDialogInit {
  readonly appointmentId?: string;
  readonly rebookFromId?: string;
  readonly startsAt?: string;
  readonly endsAt?: string;
  readonly doctorId?: string;
  readonly roomId?: string | null;
  readonly patientId?: string;
  readonly onBooked?: (appointmentId: string) => void;
}

export type AppointmentDialogMode = 'create' | 'edit' | 'rebook';

export interface AppointmentDialogState {
  readonly isOpen: boolean;
  readonly init: AppointmentDialogInit;
  readonly returnFocus: HTMLElement | null;
  /** Whether a dialog is mounted to show what is opened. */
  readonly hosted: boolean;
}

let state: AppointmentDialogState = { isOpen: false, init: {}, returnFocus: null, hosted: false };
let hosts = 0;
const listeners = new Set<() => void>();

function set(next: Partial<AppointmentDialogState>): void {
  state = { ...state, ...next };
  for (const listener of listeners) listener();
}

/** The mode the dialog opens in for its opening values. */
export function dialogMode(init: AppointmentDialogInit): AppointmentDialogMode {
  if (init.rebookFromId !== undefined) return 'rebook';
  return init.appointmentId !== undefined ? 'edit' : 'create';
}

export const appointmentDialog = {
  open(init: AppointmentDialogInit): void {
    const active = typeof document === 'undefined' ? null : document.activeElement;
    set({ isOpen: true, init, returnFocus: active instanceof HTMLElement && active !== document.body ? active : null });
  },
  close(): void {
    set({ isOpen: false });
  },
  /** A mounted dialog says so; the returned function takes it back when it unmounts. */
  host(): () => void {
    hosts += 1;
    set({ hosted: true });
    return () => {
      hosts -= 1;
      set({ hosted: hosts > 0 });
    };
  },
  get state(): AppointmentDialogState {
    return state;
  },
};

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useAppointmentDialog(): AppointmentDialogState {
  return useSyncExternalStore(subscribe, () => state, () => state);
}
