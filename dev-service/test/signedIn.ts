import { expect } from 'vitest';
import { DEFAULT_DEMO_BACKUP_CODES } from '../src/settings.js';
import { CONFIRM_2FA, SIGN_IN, signInVariables, type GqlError, type Harness, type SignInData } from './harness.js';

/** An access token for a demo user; a user with two-step verification spends one of the demo backup codes. */
export async function signedIn(h: Harness, username: string, backupCode = DEFAULT_DEMO_BACKUP_CODES[0]): Promise<string> {
  const { data, errors } = await h.gql<SignInData>(SIGN_IN, signInVariables(username));
  if (!data) throw new Error(`${username} could not sign in: ${JSON.stringify(errors)}`);
  const { accessToken, challengeToken } = data.signIn;
  if (accessToken) return accessToken;
  const confirmed = await h.gql<{ confirmTwoFactorToken: { accessToken: string } }>(CONFIRM_2FA, {
    challengeToken,
    code: backupCode,
  });
  if (!confirmed.data) throw new Error(`${username} could not confirm: ${JSON.stringify(confirmed.errors)}`);
  return confirmed.data.confirmTwoFactorToken.accessToken;
}

export type Answer = { data: Record<string, unknown> | null; errors?: GqlError[] };

/**
 * Requests as demo users, each signed in on first use. `forget` drops the sessions, which a reset of the clinic ends.
 * `ok` expects no errors and answers the first field of the data.
 */
export function demoUsers(harness: () => Harness) {
  const tokens = new Map<string, string>();
  async function as(user: string, query: string, variables: Record<string, unknown> = {}): Promise<Answer> {
    let token = tokens.get(user);
    if (token === undefined) {
      token = await signedIn(harness(), user);
      tokens.set(user, token);
    }
    return (await harness().gql(query, variables, token)) as Answer;
  }
  async function ok<T>(user: string, query: string, variables: Record<string, unknown> = {}): Promise<T> {
    const answer = await as(user, query, variables);
    expect(answer.errors).toBeUndefined();
    return Object.values(answer.data!)[0] as T;
  }
  return { as, ok, forget: () => tokens.clear() };
}
