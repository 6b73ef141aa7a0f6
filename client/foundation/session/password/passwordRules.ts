// The rules a new password must meet, each checked on its own so the form can mark exactly the ones that fail.

export const PASSWORD_RULES = ['length', 'upper', 'lower', 'number', 'special'] as const;

export type PasswordRule = (typeof PASSWORD_RULES)[number];

const MIN_CODE_POINTS = 8;
const MAX_CODE_UNITS = 256;

const CHECKS: Readonly<Record<PasswordRule, (password: string) => boolean>> = {
  // At least 8 characters as people count them (code points), at most 256 as the server stores them (UTF-16 units).
  length: (password) => [...password].length >= MIN_CODE_POINTS && password.length <= MAX_CODE_UNITS,
  upper: (password) => /\p{Lu}/u.test(password),
  lower: (password) => /\p{Ll}/u.test(password),
  number: (password) => /\p{Nd}/u.test(password),
  special: (password) => /[^\p{L}\p{Nd}]/u.test(password),
};

/** The rules the password fails, in the order they are listed to the user. */
export function failingPasswordRules(password: string): PasswordRule[] {
  return PASSWORD_RULES.filter((rule) => !CHECKS[rule](password));
}
