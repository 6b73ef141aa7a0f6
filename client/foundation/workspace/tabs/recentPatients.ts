import type { TabState } from './tab';

// The patients whose records were shown last on this device, newest first, from the titled patient tabs.

export interface RecentPatient {
  readonly id: string;
  readonly name: string;
}

export const MAX_RECENT_PATIENTS = 6;

const PATIENT_PATH = /^\/patients\/([^/]+)$/;
const NOT_PATIENTS = new Set(['new', 'import']);

/** The patient id of a patient record's path, or null for any other path. */
export function patientIdOf(path: string): string | null {
  const id = PATIENT_PATH.exec(path)?.[1];
  return id === undefined || NOT_PATIENTS.has(id) ? null : id;
}

/** The list with the active tab's patient at its front, when the active tab is a patient with a title. */
export function withActivePatient(recent: readonly RecentPatient[], state: TabState): readonly RecentPatient[] {
  const active = state.tabs.find((tab) => tab.path === state.activePath);
  const id = active ? patientIdOf(active.path) : null;
  if (!active || id === null || active.title === undefined) return recent;
  if (recent[0]?.id === id && recent[0].name === active.title) return recent;
  return [{ id, name: active.title }, ...recent.filter((patient) => patient.id !== id)].slice(0, MAX_RECENT_PATIENTS);
}

/** The saved list, keeping its well-formed entries; empty when the text is missing or unreadable. */
export function readRecentPatients(text: string | null): readonly RecentPatient[] {
  if (text === null) return [];
  let list: unknown;
  try {
    list = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(list)) return [];
  const patients: RecentPatient[] = [];
  for (const entry of list) {
    if (typeof entry !== 'object' || entry === null) continue;
    const { id, name } = entry as Record<string, unknown>;
    if (typeof id === 'string' && typeof name === 'string' && !patients.some((patient) => patient.id === id)) {
      patients.push({ id, name });
    }
  }
  return patients.slice(0, MAX_RECENT_PATIENTS);
}
