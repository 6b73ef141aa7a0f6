import { useCallback, useState } from 'react';
import { useTimedFlag } from './useTimedFlag';

const SHAKE_MS = 400;

/** The shake and the screen-reader line a field gives when a value runs into a bound. */
export function useBoundFeedback(): { shaking: boolean; announcement: string; signal: (announcement: string) => void } {
  const [shaking, shake] = useTimedFlag(SHAKE_MS);
  const [announcement, setAnnouncement] = useState('');
  const signal = useCallback(
    (text: string) => {
      shake();
      setAnnouncement(text);
    },
    [shake],
  );
  return { shaking, announcement, signal };
}
