import type { ApiError } from './apiError';

/** A catalogue key, or a rule that picks one from the error (undefined falls back to the code's message). */
export type ErrorText = string | ((error: ApiError) => string | undefined);

/**
 * A feature's own words for refusals, by code ("CONFLICT") or by code and reason ("VALIDATION.INVALID_PART"), or
 * one rule that picks the catalogue key for any refusal. Anything a map does not name is said with the code's
 * message under errors.
 */
export type ErrorTexts = Readonly<Partial<Record<string, ErrorText>>> | ((error: ApiError) => string);

function pick(entry: ErrorText | undefined, error: ApiError): string | undefined {
  return typeof entry === 'function' ? entry(error) : entry;
}

/** The catalogue key that says what went wrong: the reason's entry, then the code's, then errors.CODE. */
export function errorTextKey(error: ApiError, texts: ErrorTexts = {}): string {
  if (typeof texts === 'function') return texts(error);
  const reason = error.extensions['reason'];
  const byReason = typeof reason === 'string' ? pick(texts[`${error.code}.${reason}`], error) : undefined;
  return byReason ?? pick(texts[error.code], error) ?? `errors.${error.code}`;
}
