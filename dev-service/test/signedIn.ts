import { DEFAULT_DEMO_BACKUP_CODES } from '../src/settings.js';
import { CONFIRM_2FA, SIGN_IN, signInVariables, type Harness, type SignInData } from './harness.js';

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
