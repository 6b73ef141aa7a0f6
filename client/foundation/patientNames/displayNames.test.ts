import { describe, expect, it } from 'vitest';
import type { Language } from '../i18n/languages';
import { isArabicText } from './arabicText';
import { patientDisplayNames, type PatientNameFields } from './displayNames';

const both: PatientNameFields = {
  displayName: 'shown',
  firstName: 'فاطمة',
  lastName: 'الزهراء',
  firstNameEn: 'Fatima',
  lastNameEn: 'Al-Zahra',
};

describe('patientDisplayNames', () => {
  it.each<[string, PatientNameFields, Language, string, string | null]>([
    ['both scripts, English interface', both, 'en', 'Fatima Al-Zahra', 'فاطمة الزهراء'],
    ['both scripts, Arabic interface', both, 'ar', 'فاطمة الزهراء', 'Fatima Al-Zahra'],
    ['blank parts dropped', { displayName: 'x', firstName: '  ', lastName: 'الزهراء', firstNameEn: 'Fatima', lastNameEn: null }, 'en', 'Fatima', 'الزهراء'],
    ['Latin typed in the Arabic fields, Arabic interface', { displayName: 'x', firstName: 'John', lastName: 'Smith' }, 'ar', 'John Smith', null],
    ['Arabic typed in the English fields, Arabic interface', { displayName: 'x', firstName: 'John', firstNameEn: 'جون' }, 'ar', 'جون', 'John'],
    ['only an Arabic name, English interface', { displayName: 'x', firstName: 'علي', lastName: 'حسن' }, 'en', 'علي حسن', null],
    ['the same name in both fields', { displayName: 'x', firstName: 'Sam', firstNameEn: 'Sam' }, 'en', 'Sam', null],
    ['no names at all', { displayName: 'Patient 42', firstName: '', firstNameEn: null }, 'ar', 'Patient 42', null],
  ])('%s', (_case, patient, language, primary, secondary) => {
    expect(patientDisplayNames(patient, language)).toMatchObject({ primary, secondary });
  });

  it.each<[Language, string]>([
    ['en', 'FZ'],
    ['ar', 'ف\u200cز'],
  ])('takes the initials from the primary name (%s)', (language, initials) => {
    expect(patientDisplayNames(both, language).initials).toBe(initials);
  });
});

describe('isArabicText', () => {
  it.each([
    ['علي', true],
    ['Ali ع', true],
    ['ﻣ', true], // presentation form
    ['ࢠ', true], // extended-A
    ['Ali', false],
    ['', false],
  ])('%s → %s', (text, expected) => {
    expect(isArabicText(text)).toBe(expected);
  });
});
