import { todayInZone } from '../../locale/dates/calendarDays';
import { useLocalToday } from '../../locale/dates/useLocalToday';

/**
 * Today's calendar day: in the clinic's time zone when one is given, else the device's own. Either way it is read
 * again when the device's day changes or the page comes back into view.
 */
export function useToday(timeZone?: string): string {
  const localToday = useLocalToday();
  return timeZone === undefined ? localToday : todayInZone(timeZone);
}
