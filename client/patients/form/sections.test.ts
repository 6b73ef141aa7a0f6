import { describe, expect, it } from 'vitest';
import { newPatientValues, type PatientFormValues } from './formValues';
import { initiallyOpenSections } from './sections';

const defaults = newPatientValues('branch-1', 'IQ');

describe('initiallyOpenSections', () => {
  it.each<[string, Partial<PatientFormValues>, string[], boolean, boolean, string[]]>([
    ['a new form with nothing required', {}, [], false, false, []],
    ['a required field opens its section', {}, ['email', 'practitionerId'], false, false, ['moreContact', 'care']],
    ['a required custom field opens the custom section', {}, [], true, false, ['more']],
    ['values count only when editing', { job: 'Pilot' }, [], false, false, []],
    ['an edited record with a job, another country and a custom value', { job: 'Pilot', country: 'JO', customValues: { a: '1' } }, [], false, true, ['personal', 'moreContact', 'more']],
    ['the clinic’s own country and blank emergency phones are defaults', { country: 'IQ', emergencyPhones: ['', ''] }, [], false, true, []],
    ['a stored emergency phone', { emergencyPhones: ['+9647701234567'] }, [], false, true, ['emergency']],
  ])('%s', (_, change, required, customRequired, editing, expected) => {
    expect([...initiallyOpenSections({ ...defaults, ...change }, defaults, required, customRequired, editing)]).toEqual(expected);
  });
});
