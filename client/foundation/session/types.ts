// The session object as the rest of the client sees it. The GraphQL transport, the live-events connection and the
// screens depend on this interface only; `createSession` in this folder builds the one implementation.

/** Why the session is signed out: null when nobody signed in on this device (or no refresh token was stored). */
export type SignedOutReason = null | SessionEndReason;

/** What ended a session: the user signing out, the server refusing it, or one of the session-ending codes. */
export type SessionEndReason = 'signedOut' | 'sessionEnded' | 'USER_DISABLED' | 'MUST_RESET_PASSWORD';

export type SessionState =
  | { readonly status: 'idle' }
  | { readonly status: 'restoring' }
  | { readonly status: 'signedIn' }
  | { readonly status: 'signedOut'; readonly reason: SignedOutReason }
  | { readonly status: 'unreachable' };

export type SessionStatus = SessionState['status'];

/** A token pair as the server returns it from sign-in, two-step confirmation, link sign-in and refresh. */
export interface SessionTokens {
  readonly accessToken: string;
  readonly refreshToken: string;
  /** Lifetime of the access token in seconds. */
  readonly expiresIn: number;
}

export type SessionListener = (state: SessionState) => void;

export interface Session {
  getState(): SessionState;
  /** Increases whenever a session is ended or an accepted one is installed; recorded on every request. */
  getGeneration(): number;
  /** True while an end of the session is in progress. */
  isEnding(): boolean;
  /** Calls the listener on every state change; returns the unsubscribe function. */
  subscribe(listener: SessionListener): () => void;
  /** Tries to resume from the stored refresh token; resolves with the state afterwards. */
  restore(): Promise<SessionState>;
  /** Installs the tokens of a successful sign-in; rejects (changing nothing) when the refresh token cannot be saved. */
  accept(tokens: SessionTokens): Promise<void>;
  /** The fresh access token, refreshed first when missing or about to expire; null when there is none. */
  getAccessToken(): Promise<string | null>;
  /** Forces a refresh (shared by concurrent callers); the new access token, or null. */
  refresh(): Promise<string | null>;
  /** Forgets every token, deletes the stored refresh token and ends signed out with the reason. */
  endSession(reason: SessionEndReason): Promise<void>;
  /** Tells the server, then ends the session with reason "signedOut". */
  signOut(): Promise<void>;
}
