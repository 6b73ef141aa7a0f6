// What the new-password form does on submit and which rules it marks, kept apart from the rendering.

import { failingPasswordRules, PASSWORD_RULES, type PasswordRule } from './passwordRules';

export type RepeatProblem = 'empty' | 'mismatch';

export type NewPasswordCheck =
  | { readonly kind: 'ready' }
  | { readonly kind: 'weak' }
  | { readonly kind: 'repeat'; readonly problem: RepeatProblem };

/** The first problem that stops a submit: a failing rule first, then the repeated password. */
export function checkNewPassword(password: string, repeat: string): NewPasswordCheck {
  if (failingPasswordRules(password).length > 0) return { kind: 'weak' };
  if (repeat === '') return { kind: 'repeat', problem: 'empty' };
  if (repeat !== password) return { kind: 'repeat', problem: 'mismatch' };
  return { kind: 'ready' };
}

export interface RuleMarking {
  /** True once the user tried to submit. */
  readonly submitted: boolean;
  /** True when the server refused the password and the user has not edited it since. */
  readonly refused: boolean;
}

/** The rules shown as failing: none before the first submit, every rule after the server refused the password. */
export function markedRules(password: string, { submitted, refused }: RuleMarking): PasswordRule[] {
  if (refused) return [...PASSWORD_RULES];
  return submitted ? failingPasswordRules(password) : [];
}
