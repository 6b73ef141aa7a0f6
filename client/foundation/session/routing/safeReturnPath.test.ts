import { describe, expect, it } from 'vitest';
import { safeReturnPath } from './safeReturnPath';

describe('safeReturnPath', () => {
  it.each([
    ['not a string', 42],
    ['undefined', undefined],
    ['empty', ''],
    ['relative', 'patients'],
    ['another origin', 'https://evil.example/patients'],
    ['scheme-relative host', '//evil.example/x'],
    ['backslash host', '/\\evil.example'],
    ['backslash later', '/patients\\x'],
    ['control character', '/patients\n/x'],
    ['delete character', '/a\u007fb'],
    ['encoded slash', '/%2f%2fevil.example'],
    ['encoded slash upper case', '/%2F/evil.example'],
    ['encoded backslash', '/%5cevil.example'],
    ['encoded backslash upper case', '/%5Cevil.example'],
    ['the sign-in page', '/sign-in'],
    ['the sign-in page with a slash', '/sign-in/'],
    ['the sign-in page with slashes and a search', '/sign-in//?redirect=/x'],
    ['dot segments up to sign-in', '/patients/../sign-in'],
  ])('%s → "/"', (_name, value) => {
    expect(safeReturnPath(value)).toBe('/');
  });

  it.each([
    ['/', '/'],
    ['/patients/42?tab=chart&page=2#notes', '/patients/42?tab=chart&page=2#notes'],
    ['/sign-in-help', '/sign-in-help'],
    ['/auth/forgot?companyLogin=demo', '/auth/forgot?companyLogin=demo'],
  ])('keeps %s', (value, expected) => {
    expect(safeReturnPath(value)).toBe(expected);
  });
});
