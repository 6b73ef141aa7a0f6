import { describe, expect, it } from 'vitest';
import { DEFAULT_DEMO_BACKUP_CODES } from '../src/settings.js';
import { CONFIRM_2FA, ME, REFRESH, SIGN_IN, signInVariables, startHarness, type SignInData } from './harness.js';

describe('the request log', () => {
  it('has one line per request with the operation, and no password, token or code', async () => {
    const password = 'Pass-That-Must-Not-Leak#1';
    const h = await startHarness({ env: { CORVANE_DEMO_PASSWORD: password } });
    try {
      const secrets = [password, DEFAULT_DEMO_BACKUP_CODES[1]];
      const wrong = await h.gql(SIGN_IN, signInVariables('owner', 'Wrong-Password#2'));
      secrets.push('Wrong-Password#2');
      expect(wrong.errors).toBeDefined();
      const ok = (await h.gql<SignInData>(SIGN_IN, signInVariables('owner', password))).data!.signIn;
      const refreshed = await h.gql<{ refreshSession: { accessToken: string; refreshToken: string } }>(REFRESH, {
        refreshToken: ok.refreshToken,
      });
      await h.gql(ME, {}, refreshed.data!.refreshSession.accessToken);
      const challenge = (await h.gql<SignInData>(SIGN_IN, signInVariables('dentist', password))).data!.signIn.challengeToken!;
      await h.gql(CONFIRM_2FA, { challengeToken: challenge, code: DEFAULT_DEMO_BACKUP_CODES[1] });
      secrets.push(ok.accessToken!, ok.refreshToken!, challenge, ...Object.values(refreshed.data!.refreshSession));

      const output = [...h.logs, ...h.warnings].join('\n');
      for (const secret of secrets) expect(output).not.toContain(secret);
      expect(h.logs).toHaveLength(6);
      expect(h.logs[0]).toMatch(/^POST \/graphql SignIn 200 \d+ms$/);
      expect(h.logs.map((line) => line.split(' ')[2])).toEqual(['SignIn', 'SignIn', 'RefreshSession', 'Me', 'SignIn', 'ConfirmTwoFactorToken']);
    } finally {
      await h.close();
    }
  });

  it('shows an operation name only when it is a well-formed name, so no one can forge log lines', async () => {
    const h = await startHarness();
    try {
      await fetch(`${h.url}/graphql`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ query: '{ ping }', operationName: 'Ping\nPOST /graphql SignIn 200 1ms' }),
      });
      expect(h.logs).toHaveLength(1);
      expect(h.logs[0]).toMatch(/^POST \/graphql \? 400 \d+ms$/);
    } finally {
      await h.close();
    }
  });
});
