import type { CalendarDay } from '../../foundation/locale/dates/calendarDays';
import { addMinutes, instantAtMinute, MINUTES_PER_DAY } from '../shared/clinicTime';
import type { GridColumn } from './gridColumns';
import { PIXELS_PER_MINUTE } from './blockGeometry';

// Where a dragged or resized block lands: whole slots, kept inside its day and the longest visit.

export const LONGEST_VISIT_MINUTES = 720;

export function roundToSlot(minute: number, slotMinutes: number): number {
  return Math.round(minute / slotMinutes) * slotMinutes;
}

const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), high);

/** The visit being dragged: its start minute on its day, its length, its room and doctor. */
export interface DraggedVisit {
  readonly startsAt: string;
  readonly startMinute: number;
  readonly lengthMinutes: number;
  readonly roomId: string | null;
  readonly doctorId: string;
}

/** What a move sends: the new times, and the room or doctor when the drop changed them. */
export interface MoveInput {
  readonly startsAt: string;
  readonly endsAt: string;
  readonly roomId?: string | null;
  readonly doctorId?: string;
}

/**
 * The move of a block dropped `deltaPixels` lower (negative: higher) onto a column: the start rounded to the slot and
 * kept within the day so that the visit ends by midnight, the length kept; a room column sets the room ("Unassigned"
 * none), a doctor column the doctor. Null when nothing changed.
 */
export function moveDrop(visit: DraggedVisit, deltaPixels: number, target: GridColumn, slotMinutes: number, timeZone: string): MoveInput | null {
  const minute = movedStart(visit.startMinute, visit.lengthMinutes, deltaPixels, slotMinutes);
  const startsAt = instantAtMinute(target.day as CalendarDay, minute, timeZone);
  const roomId = target.kind === 'room' ? target.roomId : target.kind === 'unassigned' ? null : undefined;
  const doctorId = target.kind === 'doctor' ? target.doctorId : undefined;
  const roomChanged = roomId !== undefined && roomId !== visit.roomId;
  const doctorChanged = doctorId !== undefined && doctorId !== visit.doctorId;
  if (Date.parse(startsAt) === Date.parse(visit.startsAt) && !roomChanged && !doctorChanged) return null;
  return {
    startsAt,
    endsAt: addMinutes(startsAt, visit.lengthMinutes),
    ...(roomChanged ? { roomId } : {}),
    ...(doctorChanged ? { doctorId } : {}),
  };
}

/** The start minute a block dragged `deltaPixels` lands on: rounded to the slot, ending by midnight. */
export function movedStart(startMinute: number, lengthMinutes: number, deltaPixels: number, slotMinutes: number): number {
  return clamp(roundToSlot(startMinute + deltaPixels / PIXELS_PER_MINUTE, slotMinutes), 0, Math.max(0, MINUTES_PER_DAY - lengthMinutes));
}

/**
 * The new end minute of a block whose bottom edge moved `deltaPixels`: rounded to the slot, at least a slot and at
 * most twelve hours after the start. Null when it did not change.
 */
export function resizeEnd(startMinute: number, lengthMinutes: number, deltaPixels: number, slotMinutes: number): number | null {
  const end = clamp(
    roundToSlot(startMinute + lengthMinutes + deltaPixels / PIXELS_PER_MINUTE, slotMinutes),
    startMinute + slotMinutes,
    startMinute + LONGEST_VISIT_MINUTES,
  );
  return end === startMinute + lengthMinutes ? null : end;
}
