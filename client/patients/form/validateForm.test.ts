import { describe, expect, it } from 'vitest';
import { buildInput } from './buildInput';
import { newPatientValues, type PatientFormValues } from './formValues';
import { validateForm, type ValidationCustomField } from './validateForm';

const customFields: ValidationCustomField[] = [
  { id: 'cf-size', type: 'NUMBER', isRequired: false },
  { id: 'cf-insurer', type: 'TEXT', isRequired: true },
];
const filled: PatientFormValues = {
  ...newPatientValues('branch-1', 'IQ'),
  firstName: 'سلمى الراوي',
  phone1: '07701234567',
  customValues: { 'cf-insurer': 'Gulf' },
};

function check(values: PatientFormValues, requiredFields: string[] = ['firstName', 'phone1'], initial?: PatientFormValues) {
  return validateForm({
    values,
    input: buildInput(values, customFields),
    requiredFields,
    customFields,
    initial: initial && { values: initial, input: buildInput(initial, customFields) },
  });
}

describe('validateForm on a new patient', () => {
  it.each<[string, Partial<PatientFormValues>, string[], Record<string, string>]>([
    ['a complete form', {}, ['firstName', 'phone1'], {}],
    ['a blank full name and phone', { firstName: ' ', phone1: '' }, ['firstName', 'phone1'], {
      firstName: 'validation.required.firstName',
      phone1: 'validation.required.phone',
    }],
    ['a required e-mail left blank', {}, ['email'], { email: 'validation.required.email' }],
    ['a wrong e-mail', { email: 'salma@' }, [], { email: 'validation.invalid.email' }],
    ['a last name is never enforced', {}, ['lastName', 'lastNameEn'], {}],
    ['a required birth date filled by month and day', { birthMode: 'partial', birthMonth: '2', birthDay: '29' }, ['birthDate'], {}],
    ['a required birth date left blank', {}, ['birthDate'], { birthDate: 'validation.required.birthDate' }],
    ['a day that does not exist in the month', { birthMode: 'partial', birthMonth: '4', birthDay: '31' }, [], {
      birthDay: 'validation.invalid.birthDay',
    }],
    ['a month without a day', { birthMode: 'partial', birthMonth: '4' }, [], { birthDay: 'validation.invalid.birthDay' }],
    ['a birth date before 1900', { birthDate: '1899-05-01' }, [], { birthDate: 'validation.invalid.birthDate' }],
    ['a percent above 100', { taxPercent: '120' }, [], { taxPercent: 'validation.invalid.percent' }],
    ['a field without its own message', { job: 'x'.repeat(101) }, [], { job: 'validation.general.invalid' }],
    ['a required emergency phone', {}, ['emergencyPhones'], { emergencyPhones: 'validation.required.emergencyPhone' }],
    ['a custom number that is no number', { customValues: { 'cf-insurer': 'Gulf', 'cf-size': '12a' } }, [], {
      'custom.cf-size': 'validation.invalid.number',
    }],
    ['a required custom field left blank', { customValues: {} }, [], { 'custom.cf-insurer': 'validation.general.required' }],
  ])('%s', (_, change, required, expected) => {
    expect(check({ ...filled, ...change }, required)).toEqual(expected);
  });
});

describe('validateForm on an edited patient', () => {
  const stored: PatientFormValues = { ...filled, job: 'Teacher', customValues: {} };

  it.each<[string, PatientFormValues, Partial<PatientFormValues>, string[], Record<string, string>]>([
    ['a newly required field the change does not touch', stored, { job: 'Pilot' }, ['email', 'birthDate'], {}],
    ['a newly required field the change clears', stored, { job: '' }, ['job'], { job: 'validation.required.job' }],
    ['a birth change with a required birth date', stored, { birthMode: 'partial', birthMonth: '3' }, ['birthDate'], {
      birthDay: 'validation.invalid.birthDay',
      birthDate: 'validation.required.birthDate',
    }],
    ['a masked phone left alone', { ...stored, phone1: '•••' }, {}, ['phone1'], {}],
    ['a masked phone replaced and left blank', { ...stored, phone1: '•••' }, { phone1: '' }, ['phone1'], {}],
    ['required custom values untouched', stored, { job: 'Pilot' }, [], {}],
    ['required custom values changed', stored, { customValues: { 'cf-size': '3' } }, [], {
      'custom.cf-insurer': 'validation.general.required',
    }],
  ])('%s', (_, initial, change, required, expected) => {
    expect(check({ ...initial, ...change }, required, initial)).toEqual(expected);
  });
});
