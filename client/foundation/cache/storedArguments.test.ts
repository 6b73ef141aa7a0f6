import { describe, expect, it } from 'vitest';
import { storedArguments, variantMatches } from './storedArguments';

describe('storedArguments', () => {
  it.each([
    ['appointments', {}],
    ['appointments({"patientId":"7"})', { patientId: '7' }],
    ['appointments:{"patientId":"7","day":"2026-12-16"}', { patientId: '7', day: '2026-12-16' }],
    ['appointments({"filter":{"b":2,"a":1}})', { filter: { b: 2, a: 1 } }],
    ['appointments({"patientId":"7"})@connection({"key":"x"})', undefined],
    ['appointments:by-patient', undefined],
    ['appointments([1,2])', undefined],
    ['appointmentsOld({"patientId":"7"})', undefined],
  ])('reads %s', (storeFieldName, expected) => {
    expect(storedArguments(storeFieldName, 'appointments')).toEqual(expected);
  });
});

describe('variantMatches', () => {
  it.each([
    [{ patientId: '7' }, 'appointments({"day":"2026-12-16","patientId":"7"})', true],
    [{ patientId: '7' }, 'appointments({"patientId":"8"})', false],
    [{ patientId: '7' }, 'appointments({"patientId":7})', false],
    [{ patientId: '7' }, 'appointments', false],
    [{ filter: { a: 1, b: 2 } }, 'appointments:{"filter":{"b":2,"a":1}}', true],
    [{ filter: { a: 1 } }, 'appointments:{"filter":{"b":2,"a":1}}', false],
    [{}, 'appointments({"patientId":"8"})', true],
    [{}, 'appointments:unreadable', false],
  ])('%j against %s → %s', (args, storeFieldName, expected) => {
    expect(variantMatches(args, storeFieldName, 'appointments')).toBe(expected);
  });
});
