import { useRef, type PointerEvent } from 'react';
import { scrubSteps } from './numberRules';

/**
 * Dragging a label sideways to change a value: `onSteps` gets the steps counted from where the drag began and the
 * value at that moment.
 */
export function useScrub(enabled: boolean, value: number | null, onSteps: (from: number | null, steps: number) => void) {
  const drag = useRef<{ x: number; from: number | null; steps: number } | null>(null);
  if (!enabled) return {};
  return {
    onPointerDown(event: PointerEvent<HTMLElement>) {
      if (event.button !== 0) return;
      event.currentTarget.setPointerCapture?.(event.pointerId);
      drag.current = { x: event.clientX, from: value, steps: 0 };
    },
    onPointerMove(event: PointerEvent<HTMLElement>) {
      const current = drag.current;
      if (!current) return;
      const steps = scrubSteps(event.clientX - current.x);
      if (steps === current.steps) return;
      current.steps = steps;
      onSteps(current.from, steps);
    },
    onPointerUp() {
      drag.current = null;
    },
    onPointerCancel() {
      drag.current = null;
    },
  };
}
