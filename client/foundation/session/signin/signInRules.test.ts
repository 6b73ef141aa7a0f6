import { describe, expect, it } from 'vitest';
import { ApiError } from '../../api/apiError';
import {
  arrivalFeedback,
  checkCredentials,
  checkTwoStepCode,
  firstEmptyField,
  signInFailure,
  twoStepFailure,
} from './signInRules';

describe('arrivalFeedback', () => {
  it.each([
    [undefined, undefined, null, null],
    ['signedOut', undefined, null, 'auth.session.signedOut'],
    ['sessionEnded', undefined, 'errors.UNAUTHENTICATED', null],
    ['USER_DISABLED', undefined, 'errors.USER_DISABLED', null],
    ['MUST_RESET_PASSWORD', undefined, 'errors.MUST_RESET_PASSWORD', null],
    [undefined, 'passwordChanged', null, 'auth.reset.done'],
    ['sessionEnded', 'passwordChanged', 'errors.UNAUTHENTICATED', 'auth.reset.done'],
  ] as const)('reason %s, notice %s', (reason, notice, alert, status) => {
    const feedback = arrivalFeedback(reason, notice);
    expect(feedback.alert?.key ?? null).toBe(alert);
    expect(feedback.status?.key ?? null).toBe(status);
  });
});

describe('checkCredentials', () => {
  it('trims the clinic login and the identifier but never the password', () => {
    expect(checkCredentials({ companyLogin: ' demo ', identifier: '\towner ', password: ' Demo#2026 ' })).toEqual({
      kind: 'ready',
      credentials: { companyLogin: 'demo', identifier: 'owner', password: ' Demo#2026 ' },
    });
  });

  it.each([
    [{ companyLogin: ' ', identifier: '', password: '' }, ['companyLogin', 'identifier', 'password']],
    [{ companyLogin: 'demo', identifier: '  ', password: 'x' }, ['identifier']],
    [{ companyLogin: 'demo', identifier: 'owner', password: '' }, ['password']],
  ])('lists the fields still empty: %o', (entries, fields) => {
    expect(checkCredentials(entries)).toEqual({ kind: 'missing', fields });
    expect(firstEmptyField(entries)).toBe(fields[0]);
  });

  it('a password of spaces is a password', () => {
    expect(firstEmptyField({ companyLogin: 'demo', identifier: 'owner', password: '   ' })).toBeNull();
  });
});

describe('signInFailure', () => {
  it.each([
    ['WRONG_CREDENTIALS', { kind: 'alert', alert: { key: 'errors.WRONG_CREDENTIALS' }, resend: false, clearPassword: true }],
    ['EMAIL_UNVERIFIED', { kind: 'alert', alert: { key: 'errors.EMAIL_UNVERIFIED' }, resend: true, clearPassword: false }],
    ['LOGIN_BLOCKED', { kind: 'alert', alert: { key: 'errors.LOGIN_BLOCKED', values: { minutes: 15 } }, resend: false, clearPassword: false }],
    ['USER_DISABLED', { kind: 'alert', alert: { key: 'errors.USER_DISABLED' }, resend: false, clearPassword: false }],
  ] as const)('%s', (code, expected) => {
    expect(signInFailure(new ApiError(code))).toEqual(expected);
  });

  it('a required reset with its token leads to the forced reset', () => {
    expect(signInFailure(new ApiError('MUST_RESET_PASSWORD', { resetToken: 'r1' }))).toEqual({ kind: 'forcedReset', resetToken: 'r1' });
  });

  it('a required reset without a usable token is only a message', () => {
    expect(signInFailure(new ApiError('MUST_RESET_PASSWORD', { resetToken: '' }))).toMatchObject({
      kind: 'alert',
      alert: { key: 'errors.MUST_RESET_PASSWORD' },
    });
  });

  it('anything that is not an ApiError is classified first', () => {
    expect(signInFailure(new TypeError('Failed to fetch'))).toMatchObject({ alert: { key: 'errors.NETWORK' } });
  });
});

describe('checkTwoStepCode', () => {
  it.each([
    ['app', '١٢٣٤٥٦', { kind: 'ready', code: '123456' }],
    ['app', ' ۱۲۳456 ', { kind: 'ready', code: '123456' }],
    ['backup', ' abcd-1234 ', { kind: 'ready', code: 'abcd-1234' }],
    ['app', '  ', { kind: 'missing', message: { key: 'auth.twoStep.appCodeRequired' } }],
    ['backup', '', { kind: 'missing', message: { key: 'auth.twoStep.backupCodeRequired' } }],
  ] as const)('%s code %j', (mode, entry, expected) => {
    expect(checkTwoStepCode(mode, entry)).toEqual(expected);
  });
});

describe('twoStepFailure', () => {
  it.each([
    [new ApiError('UNAUTHENTICATED'), { kind: 'timedOut', alert: { key: 'auth.twoStep.timedOut' } }],
    [new ApiError('WRONG_CREDENTIALS'), { kind: 'alert', alert: { key: 'auth.twoStep.wrongCode' }, clearCode: true }],
    [new ApiError('VALIDATION'), { kind: 'alert', alert: { key: 'auth.twoStep.wrongCode' }, clearCode: true }],
    [new ApiError('RATE_LIMITED'), { kind: 'alert', alert: { key: 'errors.RATE_LIMITED' }, clearCode: false }],
    [new ApiError('MUST_RESET_PASSWORD', { resetToken: 't' }), { kind: 'forcedReset', resetToken: 't' }],
  ])('%s', (error, expected) => {
    expect(twoStepFailure(error)).toEqual(expected);
  });
});
