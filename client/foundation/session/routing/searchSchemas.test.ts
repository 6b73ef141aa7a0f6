import { describe, expect, it } from 'vitest';
import { searchParser } from '../../routing/searchRules';
import { forgotSearchSchema, signInSearchSchema, tokenSearchSchema } from './searchSchemas';

describe('public route search parameters', () => {
  it.each([
    [signInSearchSchema, { redirect: '/x', reason: 'sessionEnded', notice: 'passwordChanged' }, { redirect: '/x', reason: 'sessionEnded', notice: 'passwordChanged' }],
    [signInSearchSchema, { redirect: 5, reason: 'UNKNOWN', notice: 'other', extra: 'x' }, {}],
    [forgotSearchSchema, { companyLogin: 'demo' }, { companyLogin: 'demo' }],
    [forgotSearchSchema, { companyLogin: '   ' }, {}],
    [tokenSearchSchema, { token: 'abc' }, { token: 'abc' }],
    [tokenSearchSchema, { token: '' }, {}],
  ])('%# keeps only valid members', (schema, search, expected) => {
    expect(searchParser(schema)(search)).toEqual(expected);
  });
});
