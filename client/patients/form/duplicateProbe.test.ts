import { describe, expect, it } from 'vitest';
import { duplicateProbe, probeWorthAsking } from './duplicateProbe';
import { newPatientValues, type PatientFormValues } from './formValues';

const empty = newPatientValues('branch-1', 'IQ');
const probeOf = (change: Partial<PatientFormValues>) => duplicateProbe({ ...empty, ...change });

describe('duplicate probe', () => {
  it.each<[string, Partial<PatientFormValues>, boolean]>([
    ['one name word', { firstName: 'سلمى' }, false],
    ['two name words', { firstName: 'سلمى الراوي' }, true],
    ['two English words', { firstNameEn: ' Salma  Rawi ' }, true],
    ['a six-digit phone', { phone1: '077-012' }, false],
    ['a seven-digit phone with punctuation', { phone2: '0770-123 4' }, true],
    ['seven Arabic-Indic digits', { phone1: '٠٧٧٠١٢٣' }, true],
    ['a masked phone', { phone1: '•••••••••' }, false],
    ['a three-character ID', { nationalId: 'A12' }, false],
    ['a four-character ID', { nationalId: 'A123' }, true],
    ['a birth date alone', { birthDate: '1990-01-01' }, false],
  ])('%s: asks the server %s', (_, change, expected) => {
    expect(probeWorthAsking(probeOf(change))).toBe(expected);
  });

  it('sends only filled, readable watched values, and the birth date in full mode only', () => {
    expect(probeOf({ firstName: ' سلمى ', phone1: '•••', job: 'x', birthDate: '1990-01-01' })).toEqual({
      firstName: 'سلمى',
      birthDate: '1990-01-01',
    });
    expect(probeOf({ birthMode: 'partial', birthDate: '1990-01-01', birthMonth: '1' })).toEqual({});
  });
});
