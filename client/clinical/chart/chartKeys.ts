import type { FocusMove } from './selection';

export type ChartCommand =
  | { type: 'move'; move: FocusMove; extend: boolean }
  | { type: 'toggle' }
  | { type: 'clear' }
  | { type: 'panel' }
  | { type: 'record' };

export interface KeyInput {
  key: string;
  code: string;
  shiftKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  metaKey: boolean;
}

const MOVES: Readonly<Record<string, FocusMove>> = {
  ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Home: 'home', End: 'end',
};

/**
 * What a key pressed on the chart does. Shift with an arrow extends the selection as a rectangle. F records a
 * condition, by the letter or by its key position (so it works on an Arabic layout too); any modifier turns it off.
 */
export function chartCommand(event: KeyInput): ChartCommand | null {
  const move = MOVES[event.key];
  const modified = event.ctrlKey || event.altKey || event.metaKey;
  if (move !== undefined) return modified ? null : { type: 'move', move, extend: event.shiftKey };
  if (modified) return null;
  if (event.key === ' ') return { type: 'toggle' };
  if (event.key === 'Escape') return { type: 'clear' };
  if (event.key === 'Enter') return { type: 'panel' };
  if (!event.shiftKey && (event.code === 'KeyF' || event.key === 'f' || event.key === 'F')) return { type: 'record' };
  return null;
}
