import { expect, it } from 'vitest';
import { nameAsWords } from './patientLabels';

it.each([
  ['startsOn', 'Starts on'],
  ['phone1', 'Phone1'],
  ['referredByPatientId', 'Referred by patient id'],
  ['HTMLNotes', 'Html notes'],
  ['FATHER', 'Father'],
  ['GCC_ID', 'Gcc id'],
])('reads %s as %s', (name, words) => {
  expect(nameAsWords(name)).toBe(words);
});
