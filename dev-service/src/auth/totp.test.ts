import { describe, expect, it } from 'vitest';
import { hotp, matchTotp, totpStep } from './totp.js';
import { normalizeBackupCode, normalizeDigits } from './digits.js';

// The published SHA-1 test vectors of time-based one-time passwords (secret "12345678901234567890").
const SECRET = Buffer.from('12345678901234567890');

describe('time-based codes', () => {
  it.each([
    [59, '94287082'],
    [1111111109, '07081804'],
    [1234567890, '89005924'],
    [20000000000, '65353130'],
  ])('at %i s gives %s', (seconds, code) => {
    expect(hotp(SECRET, totpStep(seconds * 1000), 8)).toBe(code);
  });

  it('accepts the neighbouring steps for drift, and no further', () => {
    const now = 1_700_000_000_000;
    const step = totpStep(now);
    expect(matchTotp(SECRET, hotp(SECRET, step - 1), now)).toBe(step - 1);
    expect(matchTotp(SECRET, hotp(SECRET, step + 1), now)).toBe(step + 1);
    expect(matchTotp(SECRET, hotp(SECRET, step - 2), now)).toBeNull();
  });
});

describe('typed codes', () => {
  it.each([
    ['١٢٣٤٥٦', '123456'],
    ['۰۹۸۷۶۵', '098765'],
    ['12٣4۵6', '123456'],
  ])('reads %s as %s', (typed, ascii) => {
    expect(normalizeDigits(typed)).toBe(ascii);
  });

  it('reads backup codes without case, spaces or hyphens', () => {
    expect(normalizeBackupCode(' k7qm - 2xw9 ')).toBe('K7QM2XW9');
  });
});
