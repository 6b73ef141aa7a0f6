import { describe, expect, it } from 'vitest';
import { ApiError } from '../../foundation/api/apiError';
import { saveFailure } from './saveFailure';

const formFields = new Set(['firstName', 'phone1', 'birthDay', 'customId', 'custom.cf-1']);

describe('saveFailure', () => {
  it.each<[string, ApiError, boolean, unknown]>([
    ['temporary patients turned off', new ApiError('VALIDATION', { reason: 'TEMPORARY_PATIENTS_DISABLED', fields: ['temporary'] }), false, { kind: 'temporaryDisabled' }],
    ['a list of fields, unknown and hidden ones ignored', new ApiError('VALIDATION', { fields: ['phone1', 'nope', 'customId.x', 'temporary'] }), false, {
      kind: 'fields',
      errors: { phone1: 'validation.general.invalid', customId: 'validation.general.invalid' },
    }],
    ['a single field, the birth month shown on the day', new ApiError('VALIDATION', { field: 'birthMonth' }), false, {
      kind: 'fields',
      errors: { birthDay: 'validation.general.invalid' },
    }],
    ['a custom field by its id', new ApiError('VALIDATION', { fields: ['customValues'], customFieldId: 'cf-1' }), false, {
      kind: 'fields',
      errors: { 'custom.cf-1': 'validation.general.invalid' },
    }],
    ['no usable name', new ApiError('VALIDATION', { fields: ['customValues'], customFieldId: 'gone' }), false, { kind: 'banner', messageKey: 'errors.VALIDATION' }],
    ['a conflict with a custom ID filled', new ApiError('CONFLICT', { field: 'customId' }), true, { kind: 'fields', errors: { customId: 'patientForm.customIdTaken' } }],
    ['a conflict without one', new ApiError('CONFLICT'), false, { kind: 'banner', messageKey: 'errors.CONFLICT' }],
    ['any other code', new ApiError('NETWORK'), true, { kind: 'banner', messageKey: 'errors.NETWORK' }],
  ])('%s', (_, error, customIdFilled, expected) => {
    expect(saveFailure(error, formFields, customIdFilled)).toEqual(expected);
  });
});
