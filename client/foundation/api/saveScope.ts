import { useMemo, useState } from 'react';
import { useSingleFlight, type SingleFlight } from '../hooks/useSingleFlight';
import type { ApiError } from './apiError';

/** A refused write as a screen shows it. */
export interface SaveFailure {
  readonly error: ApiError;
  /** What went wrong, in the user's language. */
  readonly text: string;
  /** The top-level input fields the refusal names (only a VALIDATION error names any). */
  readonly fields: readonly string[];
}

/** The writes of one screen or dialog: one runs at a time, and the last refusal is the one shown. */
export interface SaveScope {
  readonly flight: SingleFlight;
  readonly failure: SaveFailure | null;
  readonly setFailure: (failure: SaveFailure | null) => void;
}

export function useSaveScope(): SaveScope {
  const { busy, run } = useSingleFlight();
  const [failure, setFailure] = useState<SaveFailure | null>(null);
  return useMemo(() => ({ flight: { busy, run }, failure, setFailure }), [busy, run, failure]);
}
