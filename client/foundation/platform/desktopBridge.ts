// The object the desktop host injects into the page before any script runs. Its presence marks the desktop flavour.

export type Invoke = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

export interface DesktopBridge {
  readonly protocol: 1;
  invoke: Invoke;
  channel(onMessage: (message: unknown) => void): { id: number; close(): void };
}

declare global {
  interface Window {
    __CORVANE_DESKTOP__?: DesktopBridge;
  }
}

export function desktopBridgeOf(win: Window): DesktopBridge | undefined {
  const bridge = win.__CORVANE_DESKTOP__;
  return typeof bridge === 'object' && bridge !== null && typeof bridge.invoke === 'function' ? bridge : undefined;
}

/** The host rejects with plain strings; callers get them as errors with that message. */
export function hostError(reason: unknown): unknown {
  return typeof reason === 'string' ? new Error(reason) : reason;
}
