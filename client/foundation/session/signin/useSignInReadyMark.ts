import { useEffect } from 'react';

/** The performance mark of the moment the sign-in screen takes typing. The start-up benchmark reads it. */
export const SIGN_IN_READY_MARK = 'corvane:sign-in-ready';

/**
 * Marks on the page's performance timeline, once per page load, when the credentials step is on the page with a
 * field focused. Called after the sign-in hook, so its effect runs after the one that places the first focus.
 */
export function useSignInReadyMark(showingCredentials: boolean) {
  useEffect(() => {
    if (!showingCredentials || typeof performance.mark !== 'function') return;
    if (performance.getEntriesByName(SIGN_IN_READY_MARK, 'mark').length > 0) return;
    if (!(document.activeElement instanceof HTMLInputElement)) return;
    performance.mark(SIGN_IN_READY_MARK);
  }, [showingCredentials]);
}
