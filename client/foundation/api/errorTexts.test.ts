import { describe, expect, it } from 'vitest';
import { ApiError } from './apiError';
import { errorTextKey, type ErrorTexts } from './errorTexts';

const texts: ErrorTexts = {
  CONFLICT: 'family.conflict',
  'VALIDATION.INVALID_PART': 'chart.reason.INVALID_PART',
  VALIDATION: (error) => (error.extensions['field'] === 'relativeId' ? 'family.self' : undefined),
};

describe('errorTextKey', () => {
  it.each([
    ['a code the feature names', new ApiError('CONFLICT'), 'family.conflict'],
    ['a reason the feature names wins over its code', new ApiError('VALIDATION', { reason: 'INVALID_PART', field: 'relativeId' }), 'chart.reason.INVALID_PART'],
    ['an unnamed reason falls back to the code rule', new ApiError('VALIDATION', { reason: 'OTHER', field: 'relativeId' }), 'family.self'],
    ['a rule that declines falls back to the code message', new ApiError('VALIDATION', { field: 'name' }), 'errors.VALIDATION'],
    ['a code the feature does not name', new ApiError('NETWORK'), 'errors.NETWORK'],
    ['a reason on a code without entries', new ApiError('FORBIDDEN', { reason: 'INVALID_PART' }), 'errors.FORBIDDEN'],
  ])('%s', (_name, error, expected) => {
    expect(errorTextKey(error, texts)).toBe(expected);
  });

  it('a rule of the feature decides for every refusal', () => {
    expect(errorTextKey(new ApiError('NETWORK'), (error) => `feature.${error.code}`)).toBe('feature.NETWORK');
  });
});
