import { useBlocker, useLocation, type ShouldBlockFn } from '@tanstack/react-router';
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactElement } from 'react';
import { useServices } from '../../app/servicesContext';
import { useT } from '../../i18n/useLocale';
import { useTabNavigation } from '../tabs/useTabNavigation';
import { addCloseGuard } from './closeGuards';
import { DiscardPrompt } from './DiscardPrompt';
import { unsavedChangesReporterFor } from './hostUnsavedChanges';

export interface UnsavedChangesGuard {
  /** Render it with the screen: the "Discard changes?" question, shown when it has something to ask. */
  readonly prompt: ReactElement;
  /** Turns the guard off for good, for example right after a successful save, so the screen may navigate away. */
  readonly release: () => void;
}

const leavesTheScreen: ShouldBlockFn = ({ current, next }) =>
  current.pathname !== next.pathname || JSON.stringify(current.search) !== JSON.stringify(next.search);

/**
 * Keeps a full screen with unsaved changes from being left by accident: navigation to another path or other search
 * parameters waits for an answer, closing the screen's tab asks instead, the browser warns before the page is left,
 * and the desktop host asks before its window closes.
 */
export function useUnsavedChangesGuard(dirty: boolean): UnsavedChangesGuard {
  const t = useT();
  const { platform } = useServices();
  const { pathname } = useLocation();
  const { closePath } = useTabNavigation();
  const [released, setReleased] = useState(false);
  const [closingPath, setClosingPath] = useState<string | null>(null);
  const active = dirty && !released;

  // Read by the blocker and the close guard when they are asked, which can be before the next render.
  const activeRef = useRef(active);
  const pathnameRef = useRef(pathname);
  useLayoutEffect(() => {
    activeRef.current = active;
    pathnameRef.current = pathname;
  });

  const shouldBlockFn = useCallback<ShouldBlockFn>((args) => activeRef.current && leavesTheScreen(args), []);
  const blocker = useBlocker({ shouldBlockFn, withResolver: true, disabled: !active, enableBeforeUnload: true });

  useEffect(() => {
    if (!active) return undefined;
    return addCloseGuard((tab) => {
      if (!activeRef.current || tab.path !== pathnameRef.current) return false;
      setClosingPath(tab.path);
      return true;
    });
  }, [active]);

  const texts = useMemo(
    () => ({
      title: t('shell.unsavedChanges.title'),
      message: t('shell.unsavedChanges.leaving'),
      keep: t('shell.unsavedChanges.keep'),
      discard: t('shell.unsavedChanges.discard'),
    }),
    [t],
  );
  useEffect(() => {
    if (!active) return undefined;
    return unsavedChangesReporterFor(platform)?.hold(texts);
  }, [active, platform, texts]);

  const release = useCallback(() => {
    activeRef.current = false;
    setReleased(true);
  }, []);

  const keep = () => {
    blocker.reset?.();
    setClosingPath(null);
  };
  const discard = () => {
    if (blocker.status === 'blocked') {
      blocker.proceed();
      return;
    }
    const path = closingPath;
    setClosingPath(null);
    if (path === null) return;
    release();
    closePath(path);
  };

  const prompt = (
    <DiscardPrompt
      open={blocker.status === 'blocked' || closingPath !== null}
      message={texts.message}
      onKeep={keep}
      onDiscard={discard}
    />
  );
  return { prompt, release };
}
