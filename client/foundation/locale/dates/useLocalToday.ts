import { useEffect, useState } from 'react';
import type { CalendarDay } from './calendarDays';
import { localDay, untilAfterLocalMidnight } from './localDay';

/**
 * The device's local calendar day, kept current: it re-reads the clock one second after local midnight, when the
 * page becomes visible again and when the window gains focus (a sleeping machine misses its timers).
 */
export function useLocalToday(): CalendarDay {
  const [today, setToday] = useState(() => localDay(new Date()));

  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const refresh = (): void => {
      const now = new Date();
      setToday(localDay(now));
      clearTimeout(timer);
      timer = setTimeout(refresh, untilAfterLocalMidnight(now));
    };
    const onVisibility = (): void => {
      if (document.visibilityState === 'visible') refresh();
    };
    refresh();
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('focus', refresh);
    return () => {
      clearTimeout(timer);
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('focus', refresh);
    };
  }, []);

  return today;
}
