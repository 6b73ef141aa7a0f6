import { useSyncExternalStore } from 'react';
import { addLeavingStep } from '../../session/routing/leaving';
import type { BrandColours } from './brandPalette';

// The signed-in clinic's brand colours, for the page's accent colours. One clinic is signed in at a time, so one
// value for the page: the shell sets it from the user's `Me` answer and leaving the session clears it.

let current: BrandColours | null = null;
const listeners = new Set<() => void>();

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

function snapshot(): BrandColours | null {
  return current;
}

function sameColours(first: BrandColours | null, second: BrandColours | null): boolean {
  if (first === null || second === null) return first === second;
  return first.brandColor === second.brandColor && first.brandTextColor === second.brandTextColor;
}

/** Sets the clinic's brand colours, or none; listeners hear of it only when a colour actually changes. */
export function setBrandColours(colours: BrandColours | null): void {
  const next = colours === null ? null : { brandColor: colours.brandColor ?? null, brandTextColor: colours.brandTextColor ?? null };
  if (sameColours(next, current)) return;
  current = next;
  for (const listener of [...listeners]) listener();
}

// Registered when this module loads, which the translation provider makes happen on every page that can show them.
addLeavingStep(() => setBrandColours(null));

/** The brand colours set for the signed-in clinic, or null; re-renders when they change. */
export function useBrandColours(): BrandColours | null {
  return useSyncExternalStore(subscribe, snapshot, snapshot);
}
