import { describe, expect, it } from 'vitest';
import { firstProblemField, forgotProblems } from './forgotForm';

describe('forgot-password checks', () => {
  it.each([
    ['demo', 'owner@demo-clinic.test', {}, null],
    ['  demo ', ' owner@demo-clinic.test ', {}, null],
    ['', 'owner@demo-clinic.test', { companyLogin: 'required' }, 'companyLogin'],
    ['   ', '', { companyLogin: 'required', email: 'required' }, 'companyLogin'],
    ['demo', '   ', { email: 'required' }, 'email'],
    ['demo', 'owner.demo-clinic.test', { email: 'invalid' }, 'email'],
    ['', 'owner', { companyLogin: 'required', email: 'invalid' }, 'companyLogin'],
  ])('clinic login %j and email %j', (companyLogin, email, problems, first) => {
    const found = forgotProblems(companyLogin, email);
    expect(found).toEqual(problems);
    expect(firstProblemField(found)).toBe(first);
  });
});
