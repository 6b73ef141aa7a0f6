import { describe, expect, it } from 'vitest';
import { currentCatalogues } from '../i18n/catalogues';
import { createTranslator } from '../i18n/translator';
import { fieldMessage, fieldMessageKey, type FieldProblem } from './fieldMessages';

describe('field messages', () => {
  it.each<[string, FieldProblem, string]>([
    ['name', 'required', 'Enter a name.'],
    ['groupId', 'required', 'Choose a group.'],
    ['body', 'required', 'Write the text.'],
    ['label', 'required', 'Write the question.'],
    ['phone1', 'required', 'Enter a phone number, like 0770 123 4567.'],
    ['phone2', 'invalid', 'Enter a phone number, like 0770 123 4567.'],
    ['emergencyPhones', 'required', 'Enter an emergency phone number.'],
    ['branchId', 'required', 'Choose a branch.'],
    ['doctorId', 'required', 'Choose a doctor.'],
    ['practitionerId', 'required', 'Choose a practitioner.'],
    ['referralSourceId', 'required', 'Choose a referral source.'],
    ['taxPercent', 'invalid', 'Enter a percent from 0 to 100.'],
    ['amountMinor', 'invalid', 'Enter an amount like 450 or 450.50.'],
    ['unitPriceMinor', 'required', 'Enter a price.'],
    ['basePriceMinor', 'required', 'Enter a price.'],
    ['startsOn', 'required', 'Choose a start date.'],
    ['endsAt', 'required', 'Choose an end time.'],
    ['userId', 'required', 'Choose a staff member.'],
    ['birthDate', 'invalid', 'Enter a date of birth from 1900 on.'],
    ['firstName', 'required', 'Enter the patient’s full name.'],
    // A message name with no message of that kind, and a field nobody named, get the general texts.
    ['groupId', 'invalid', 'Check this value.'],
    ['firstName', 'invalid', 'Check this value.'],
    ['favouriteColour', 'required', 'Fill in this field.'],
    ['favouriteColour', 'invalid', 'Check this value.'],
    // The catalogue's inner nodes and inherited names are not messages.
    ['constructor', 'required', 'Fill in this field.'],
    ['', 'invalid', 'Check this value.'],
  ])('%s, %s: %j', (field, problem, text) => {
    expect(fieldMessage(createTranslator('en', currentCatalogues()), field, problem)).toBe(text);
  });

  it('words the same key in Arabic', () => {
    const t = createTranslator('ar', currentCatalogues());
    expect(fieldMessageKey('branchId', 'required')).toBe('validation.required.branch');
    expect(fieldMessage(t, 'branchId', 'required')).toBe('اختر فرعًا.');
    expect(fieldMessage(t, 'somethingElse', 'required')).toBe('املأ هذا الحقل.');
  });
});
