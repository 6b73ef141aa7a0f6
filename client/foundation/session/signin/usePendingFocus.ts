import { useCallback, useEffect, useMemo, useRef } from 'react';

/**
 * Focus asked for by name and applied after the next render, so a field that a step change is about to show (or a
 * value about to be cleared) is focused once it is on the page.
 */
export function usePendingFocus<Name extends string>() {
  const elements = useRef(new Map<Name, HTMLElement>());
  const pending = useRef<Name | null>(null);

  useEffect(() => {
    if (pending.current === null) return;
    const element = elements.current.get(pending.current);
    if (!element) return;
    pending.current = null;
    element.focus();
  });

  const register = useCallback(
    (name: Name) => (element: HTMLElement | null) => {
      if (element) elements.current.set(name, element);
      else elements.current.delete(name);
    },
    [],
  );

  const focus = useCallback((name: Name) => {
    const element = elements.current.get(name);
    if (element) {
      pending.current = null;
      element.focus();
    } else {
      pending.current = name;
    }
  }, []);

  return useMemo(() => ({ register, focus }), [register, focus]);
}
