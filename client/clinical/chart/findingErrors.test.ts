import { describe, expect, it } from 'vitest';
import { ApiError } from '../../foundation/api/apiError';
import { findingErrors } from './findingErrors';

describe('findingErrors', () => {
  it.each([
    ['a tooth reason on the teeth', new ApiError('VALIDATION', { field: 'teeth[1].parts', reason: 'INVALID_PART' }),
      { fields: { teeth: 'chart.reason.INVALID_PART' }, general: null }],
    ['a limit without reason', new ApiError('VALIDATION', { fields: ['notes'] }),
      { fields: { notes: 'chart.reason.other' }, general: null }],
    ['an unknown field falls back to the code', new ApiError('VALIDATION', { field: 'patientId' }),
      { fields: {}, general: 'errors.VALIDATION' }],
    ['another code', new ApiError('FORBIDDEN'), { fields: {}, general: 'errors.FORBIDDEN' }],
  ])('%s', (_name, error, placed) => {
    expect(findingErrors(error)).toEqual(placed);
  });
});
