import { describe, expect, it } from 'vitest';
import { buildInput, type FormCustomField } from './buildInput';
import { editDiff, type StoredNames } from './editDiff';
import { newPatientValues, type PatientFormValues } from './formValues';

const customFields: FormCustomField[] = [
  { id: 'cf-text', type: 'TEXT' },
  { id: 'cf-number', type: 'NUMBER' },
];

const stored: PatientFormValues = {
  ...newPatientValues('branch-1', 'IQ'),
  firstName: 'سلمى الراوي',
  phone1: '+9647701234567',
  job: 'Teacher',
  email: 'salma@example.com',
  birthDate: '1990-07-14',
  emergencyPhones: ['+9647701111111'],
  customValues: { 'cf-text': 'A1', 'cf-number': '5' },
};

function diff(change: Partial<PatientFormValues>, initial = stored, names: StoredNames = { lastName: '', lastNameEn: null }) {
  const current = { ...initial, ...change };
  return editDiff(initial, buildInput(initial, customFields), buildInput(current, customFields), names);
}

describe('editDiff', () => {
  it.each<[string, Partial<PatientFormValues>, Record<string, unknown>]>([
    ['an unchanged form sends nothing', {}, {}],
    ['whitespace around an unchanged value sends nothing', { job: '  Teacher ' }, {}],
    ['custom values in another key order send nothing', { customValues: { 'cf-number': '5', 'cf-text': 'A1' } }, {}],
    ['a custom number written differently sends nothing', { customValues: { 'cf-text': 'A1', 'cf-number': '5.0' } }, {}],
    ['a changed text', { job: 'Pilot' }, { job: 'Pilot' }],
    ['a cleared text is null', { email: ' ' }, { email: null }],
    ['cleared emergency phones are an empty list', { emergencyPhones: [''] }, { emergencyPhones: [] }],
    ['cleared custom values are an empty map', { customValues: {} }, { customValues: {} }],
    ['a cleared phone is null', { phone1: '' }, { phone1: null }],
    ['a new birth date sends all three birth fields', { birthDate: '1990-07-15' }, { birthDate: '1990-07-15', birthMonth: null, birthDay: null }],
    [
      'switching to month and day clears the date',
      { birthMode: 'partial', birthMonth: '2', birthDay: '29' },
      { birthDate: null, birthMonth: 2, birthDay: 29 },
    ],
    ['ticking temporary is never sent', { temporary: true }, {}],
  ])('%s', (_, change, expected) => {
    expect(diff(change)).toEqual(expected);
  });

  it('clears the last name to empty text when its field is changed in a split record', () => {
    expect(diff({}, { ...stored, lastName: 'x' })).toEqual({});
    expect(diff({ lastName: '' }, { ...stored, lastName: 'x' }, { lastName: null, lastNameEn: null })).toEqual({ lastName: '' });
  });

  describe('masked values', () => {
    const masked: PatientFormValues = { ...stored, phone1: '•••', emergencyPhones: ['•••'], nationalId: '••••' };

    it.each<[string, Partial<PatientFormValues>, Record<string, unknown>]>([
      ['left alone are not sent', { job: 'Pilot' }, { job: 'Pilot' }],
      ['replaced and left blank are not sent', { phone1: '', emergencyPhones: [''], nationalId: '' }, {}],
      ['replaced by a new value send it', { phone1: '07709998877', emergencyPhones: ['07701112233'] }, { phone1: '07709998877', emergencyPhones: ['07701112233'] }],
    ])('%s', (_, change, expected) => {
      expect(diff(change, masked)).toEqual(expected);
    });
  });

  describe('single-name migration', () => {
    const split = { lastName: 'الراوي', lastNameEn: 'Al-Rawi' };
    const joined: PatientFormValues = { ...stored, firstNameEn: 'Salma Al-Rawi' };

    it('moves a split record to the full name with its first change only', () => {
      expect(diff({}, joined, split)).toEqual({});
      expect(diff({ job: 'Pilot' }, joined, split)).toEqual({
        job: 'Pilot',
        firstName: 'سلمى الراوي',
        lastName: '',
        firstNameEn: 'Salma Al-Rawi',
        lastNameEn: null,
      });
    });

    it('keeps the user’s own name change', () => {
      expect(diff({ firstName: 'سلمى أحمد' }, joined, { lastName: 'الراوي', lastNameEn: null })).toEqual({
        firstName: 'سلمى أحمد',
        lastName: '',
      });
    });
  });
});
