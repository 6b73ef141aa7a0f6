import { useCallback, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';

// Dragging a block to move it, or its bottom edge to resize it. A mouse or pen drag starts after 6 pixels; a touch
// drag after the finger has held still (within 8 pixels) for 250 ms, so that a swipe still scrolls the grid.

const MOUSE_THRESHOLD = 6;
const TOUCH_HOLD_MS = 250;
const TOUCH_SLOP = 8;

export type DragMode = 'move' | 'resize';

export interface BlockDragState {
  readonly visitId: string;
  readonly mode: DragMode;
  /** How far the pointer moved down (negative: up), in pixels. */
  readonly deltaPixels: number;
  /** The column under the pointer. */
  readonly columnKey: string | null;
}

export interface BlockDrop extends BlockDragState {
  readonly fromColumnKey: string;
}

function columnUnder(x: number, y: number): string | null {
  const element = typeof document.elementFromPoint === 'function' ? document.elementFromPoint(x, y) : null;
  return element?.closest<HTMLElement>('[data-column-key]')?.dataset.columnKey ?? null;
}

/**
 * The drag in progress, the pointer handler that may start one, and whether a click just ended a drag. The grid is
 * drawn again only when the pointer crosses a step of `stepPixels` (a slot) or another column, so that a full week
 * stays smooth while dragging; the drop itself uses the exact distance.
 */
export function useBlockDrag(onDrop: (drop: BlockDrop) => void, stepPixels: number) {
  const [drag, setDrag] = useState<BlockDragState | null>(null);
  const justDragged = useRef(false);
  const cleanup = useRef<(() => void) | null>(null);
  const dropRef = useRef(onDrop);
  dropRef.current = onDrop;
  useEffect(() => () => cleanup.current?.(), []);

  const start = useCallback((event: ReactPointerEvent, visitId: string, fromColumnKey: string, mode: DragMode) => {
    if (event.button !== 0) return;
    // The block opens its menu on a click instead, so that pressing to drag does not open it.
    event.preventDefault();
    event.stopPropagation();
    (event.currentTarget.closest('[data-grid-key]') as HTMLElement | null)?.focus();
    cleanup.current?.();
    const origin = { x: event.clientX, y: event.clientY };
    const touch = event.pointerType === 'touch';
    let started = false;
    let held = !touch;
    let last: BlockDragState | null = null;
    const timer = touch ? setTimeout(() => (held = true), TOUCH_HOLD_MS) : undefined;

    const move = (moved: PointerEvent) => {
      const dx = moved.clientX - origin.x;
      const dy = moved.clientY - origin.y;
      const distance = Math.hypot(dx, dy);
      if (!started) {
        if (touch && !held && distance > TOUCH_SLOP) return stop();
        if (!held || distance <= (touch ? 0 : MOUSE_THRESHOLD)) return;
        started = true;
      }
      moved.preventDefault();
      const previous = last;
      last = { visitId, mode, deltaPixels: dy, columnKey: mode === 'move' ? columnUnder(moved.clientX, moved.clientY) : fromColumnKey };
      const step = (state: BlockDragState) => Math.round(state.deltaPixels / Math.max(1, stepPixels));
      if (previous === null || previous.columnKey !== last.columnKey || step(previous) !== step(last)) setDrag(last);
    };
    const up = () => {
      const finished = started ? last : null;
      stop();
      if (finished) {
        justDragged.current = true;
        dropRef.current({ ...finished, fromColumnKey });
      }
    };
    const stop = () => {
      clearTimeout(timer);
      window.removeEventListener('pointermove', move);
      window.removeEventListener('pointerup', up);
      window.removeEventListener('pointercancel', stop);
      cleanup.current = null;
      setDrag(null);
    };
    window.addEventListener('pointermove', move, { passive: false });
    window.addEventListener('pointerup', up);
    window.addEventListener('pointercancel', stop);
    cleanup.current = stop;
  }, [stepPixels]);

  /** True once for the click that ends a drag, which must not open the block's menu. */
  const consumeDragClick = useCallback(() => {
    const was = justDragged.current;
    justDragged.current = false;
    return was;
  }, []);

  return { drag, start, consumeDragClick };
}
