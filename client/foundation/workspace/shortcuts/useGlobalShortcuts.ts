import { useNavigate } from '@tanstack/react-router';
import { useEffect, useLayoutEffect, useRef } from 'react';
import { usePermission } from '../../shell/access/usePermission';
import { isApplePlatform, isDialogOpen, isTypingTarget } from '../keyboard/keyboardContext';
import { isHelpKey, isNewPatientKey, isPaletteToggle } from './keyCombos';

/**
 * The shortcuts that work on every signed-in screen: the command palette, a new patient and the help page. A key
 * that a screen already handled, or a held-down key repeating, does nothing here.
 */
export function useGlobalShortcuts(togglePalette: () => void): void {
  const navigate = useNavigate();
  const mayCreatePatients = usePermission(['ADD_NEW_PATIENT', 'ADD_PATIENTS_DETAILS']);
  const latest = useRef({ togglePalette, mayCreatePatients });
  useLayoutEffect(() => {
    latest.current = { togglePalette, mayCreatePatients };
  });

  useEffect(() => {
    const apple = isApplePlatform();
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.repeat) return;
      if (isPaletteToggle(event, apple)) {
        event.preventDefault();
        latest.current.togglePalette();
      } else if (isNewPatientKey(event, apple)) {
        if (!latest.current.mayCreatePatients || isDialogOpen()) return;
        event.preventDefault();
        void navigate({ to: '/patients/new' });
      } else if (isHelpKey(event)) {
        if (isTypingTarget(event.target) || isDialogOpen()) return;
        event.preventDefault();
        void navigate({ to: '/help' });
      }
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [navigate]);
}
