import type { TimeWindow } from './visibleWindow';

// The grid's scale: 96 pixels an hour.

export const PIXELS_PER_HOUR = 96;
export const PIXELS_PER_MINUTE = PIXELS_PER_HOUR / 60;

/** How many lines a block has room for: one (name and start), two (plus the time range and type), three (plus status). */
export type BlockDensity = 1 | 2 | 3;

export function blockDensity(lengthMinutes: number): BlockDensity {
  if (lengthMinutes < 25) return 1;
  if (lengthMinutes < 45) return 2;
  return 3;
}

/** A block's top and height in pixels: from its start (not before the window) to its end (not after), at least a minute. */
export function blockBox(start: number, end: number, window: TimeWindow): { top: number; height: number } {
  const from = Math.min(Math.max(start, window.start), window.end);
  const to = Math.min(end, window.end);
  return { top: (from - window.start) * PIXELS_PER_MINUTE, height: Math.max(1, to - from) * PIXELS_PER_MINUTE };
}

/** The grid's height for the window. */
export function gridHeight(window: TimeWindow): number {
  return (window.end - window.start) * PIXELS_PER_MINUTE;
}

/** The whole hours the time gutter labels. */
export function hourMarks(window: TimeWindow): number[] {
  const marks: number[] = [];
  for (let minute = Math.ceil(window.start / 60) * 60; minute < window.end; minute += 60) marks.push(minute);
  return marks;
}

/** The now-line's offset in pixels, or null when the minute lies outside the window. */
export function nowLineTop(minute: number, window: TimeWindow): number | null {
  return minute < window.start || minute > window.end ? null : (minute - window.start) * PIXELS_PER_MINUTE;
}
