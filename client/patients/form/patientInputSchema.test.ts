import { describe, expect, it } from 'vitest';
import { inputIssues, patientInputSchema, patientUpdateSchema } from './patientInputSchema';

const base = { branchId: 'branch-1', firstName: 'سلمى' };

describe('patientInputSchema', () => {
  it.each([
    ['a missing full name', { branchId: 'b' }, [['firstName', 'invalid_type']]],
    ['a blank full name after trimming', { ...base, firstName: '   ' }, [['firstName', 'too_small']]],
    ['a lone surrogate', { ...base, job: 'x\uD800' }, [['job', 'custom']]],
    ['a NUL character', { ...base, address: 'a\u0000' }, [['address', 'custom']]],
    ['a birth date before 1900', { ...base, birthDate: '1899-12-31' }, [['birthDate', 'custom']]],
    ['a month without a day', { ...base, birthMonth: 4 }, [['birthDay', 'custom']]],
    ['April 31st', { ...base, birthMonth: 4, birthDay: 31 }, [['birthDay', 'custom']]],
    ['a percent above 100', { ...base, taxPercent: '100.01' }, [['taxPercent', 'custom']]],
    ['five decimals', { ...base, taxPercent: '1.00001' }, [['taxPercent', 'invalid_format']]],
    ['a lower-case region', { ...base, country: 'iq' }, [['country', 'invalid_format']]],
    ['a repeated tag', { ...base, tagIds: ['a', 'a'] }, [['tagIds', 'custom']]],
    ['four emergency phones', { ...base, emergencyPhones: ['1', '2', '3', '4'] }, [['emergencyPhones', 'too_big']]],
    ['an address of 501 characters', { ...base, address: 'a'.repeat(501) }, [['address', 'too_big']]],
    ['a bad e-mail', { ...base, email: 'name@' }, [['email', 'invalid_format']]],
  ])('reports %s', (_, input, expected) => {
    expect(inputIssues(patientInputSchema, input).map((issue) => [issue.field, issue.code])).toEqual(expected);
  });

  it.each([
    ['February 29th without a year', { ...base, birthMonth: 2, birthDay: 29 }],
    ['a full date that makes month and day unnecessary', { ...base, birthDate: '2000-05-31', birthMonth: 4 }],
    ['blank optional texts', { ...base, job: '  ', email: '' }],
    ['a percent of exactly 100 with 4 decimals', { ...base, taxPercent: '100.0000' }],
  ])('accepts %s', (_, input) => {
    expect(inputIssues(patientInputSchema, input)).toEqual([]);
  });

  it('fills defaults, trims, nulls blanks and lower-cases the e-mail', () => {
    expect(patientInputSchema.parse({ ...base, firstName: '  سلمى ', job: ' ', email: ' A@B.CO ' })).toMatchObject({
      firstName: 'سلمى',
      lastName: '',
      job: null,
      email: 'a@b.co',
      emergencyPhones: [],
      customValues: {},
      tagIds: [],
    });
  });

  it('checks the birth rule of a change only when month and day are both in it', () => {
    expect(inputIssues(patientUpdateSchema, { birthMonth: 2 })).toEqual([]);
    expect(inputIssues(patientUpdateSchema, { birthMonth: 2, birthDay: 30 }).map((issue) => issue.field)).toEqual(['birthDay']);
    expect(inputIssues(patientUpdateSchema, {})).toEqual([]);
  });
});
