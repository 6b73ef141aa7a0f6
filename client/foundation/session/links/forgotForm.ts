// The checks of the "reset your password" request, apart from the rendering.

export type ForgotField = 'companyLogin' | 'email';

export interface ForgotProblems {
  readonly companyLogin?: 'required';
  readonly email?: 'required' | 'invalid';
}

/** The problems of the two entries as they will be sent (trimmed). An address needs at least an "@". */
export function forgotProblems(companyLogin: string, email: string): ForgotProblems {
  const login = companyLogin.trim();
  const address = email.trim();
  return {
    ...(login === '' ? { companyLogin: 'required' as const } : {}),
    ...(address === '' ? { email: 'required' as const } : address.includes('@') ? {} : { email: 'invalid' as const }),
  };
}

/** The field to focus after a refused submit, or null when both entries can be sent. */
export function firstProblemField(problems: ForgotProblems): ForgotField | null {
  if (problems.companyLogin) return 'companyLogin';
  if (problems.email) return 'email';
  return null;
}
