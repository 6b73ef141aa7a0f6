import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/apiError';
import { serverFieldErrors, type ServerFieldNames } from './serverFieldErrors';

const FORM: ServerFieldNames = {
  fields: ['name', 'birthDay', 'items', 'custom:c1'],
  rename: { birthMonth: 'birthDay' },
  customField: (id) => `custom:${id}`,
};

describe('serverFieldErrors', () => {
  it.each([
    ['a list of shown fields', new ApiError('VALIDATION', { fields: ['name', 'items'] }), { name: 'bad', items: 'bad' }],
    ['one field, cut at its path', new ApiError('VALIDATION', { field: 'items[2].amount' }), { items: 'bad' }],
    ['a server name renamed to the form field', new ApiError('VALIDATION', { field: 'birthMonth' }), { birthDay: 'bad' }],
    ['a custom field by its id', new ApiError('VALIDATION', { customFieldId: 'c1' }), { 'custom:c1': 'bad' }],
    ['a custom field the form does not show', new ApiError('VALIDATION', { customFieldId: 'c9' }), {}],
    ['fields the form does not show', new ApiError('VALIDATION', { fields: ['patientId', 'birthMonthX'] }), {}],
    ['another code naming a field', new ApiError('CONFLICT', { field: 'name', customFieldId: 'c1' }), {}],
  ])('%s', (_name, error, placed) => {
    expect(serverFieldErrors(error, FORM, 'bad')).toEqual(placed);
  });

  it('reads no custom field when the form has none', () => {
    expect(serverFieldErrors(new ApiError('VALIDATION', { customFieldId: 'c1' }), { fields: ['custom:c1'] }, 'bad')).toEqual({});
  });
});
