import { useCallback, useEffect, useMemo, useState } from 'react';
import type { Layout } from './chartTypes';
import { chartCommand, type ChartCommand, type KeyInput } from './chartKeys';
import {
  focusOnChart, keepOnChart, moveFocus, NO_SELECTION, selectRectangle, toggleTooth, withParts, withTeeth,
  type ChartGrid, type ChartSelection,
} from './selection';

const FIRST_FOCUS = 18;

/** The selection, the roving focus and the rectangle anchor over the chart's two rows. */
export function useChartSelection(layout: Layout | null) {
  const grid: ChartGrid = useMemo(
    () => ({ upper: layout?.upper.map((t) => t.code) ?? [], lower: layout?.lower.map((t) => t.code) ?? [] }),
    [layout],
  );
  const [selection, setSelection] = useState<ChartSelection>(NO_SELECTION);
  const [focused, setFocused] = useState(FIRST_FOCUS);
  const [anchor, setAnchor] = useState<number | null>(null);

  // Teeth that leave the chart (a dentition change) leave the selection; the focus moves onto the chart.
  useEffect(() => {
    if (grid.upper.length === 0 && grid.lower.length === 0) return;
    setSelection((current) => keepOnChart(current, grid));
    setFocused((current) => focusOnChart(grid, current));
  }, [grid]);

  const click = useCallback(
    (code: number, shift: boolean) => {
      setFocused(code);
      if (shift) {
        setSelection((current) => selectRectangle(current, grid, anchor ?? code, code));
        return;
      }
      setAnchor(code);
      setSelection((current) => toggleTooth(current, code));
    },
    [grid, anchor],
  );

  /** Runs a movement, toggle or clear key; returns the other commands for the screen to handle. */
  const key = useCallback(
    (event: KeyInput): ChartCommand | null => {
      const command = chartCommand(event);
      if (command === null) return null;
      if (command.type === 'move') {
        const target = moveFocus(grid, focused, command.move);
        setFocused(target);
        if (command.extend) {
          const from = anchor ?? focused;
          setAnchor(from);
          setSelection((current) => selectRectangle(current, grid, from, target));
        }
      } else if (command.type === 'toggle') {
        setAnchor(focused);
        setSelection((current) => toggleTooth(current, focused));
      } else if (command.type === 'clear') {
        setSelection(NO_SELECTION);
      }
      return command;
    },
    [grid, focused, anchor],
  );

  const select = useCallback((teeth: number[]) => setSelection((current) => withTeeth(current, teeth)), []);
  const pickParts = useCallback((parts: string[]) => setSelection((current) => withParts(current, parts)), []);
  const clear = useCallback(() => setSelection(NO_SELECTION), []);

  return { grid, selection, focused, setFocused, click, key, select, pickParts, clear };
}
