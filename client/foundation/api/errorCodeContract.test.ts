import { describe, expect, it } from 'vitest';
import messagesAr from '../i18n/messages.ar.json';
import messagesEn from '../i18n/messages.en.json';
import { schemaEnumValues } from '../testing/schemaEnums';
import { apiErrorFromGraphqlErrors } from './apiError';

// Every code of the schema's ErrorCode enum has a message in both languages, and no message names a code outside it.
describe('error codes and the schema', () => {
  const schemaCodes = schemaEnumValues('ErrorCode');

  it.each([
    ['English', messagesEn.errors],
    ['Arabic', messagesAr.errors],
  ])('the %s catalogue has a message for exactly the schema codes', (_language, messages) => {
    expect(Object.keys(messages).sort()).toEqual([...schemaCodes].sort());
  });

  it.each(schemaCodes.map((code) => [code, code === 'NETWORK' || code === 'UNKNOWN' ? 'UNKNOWN' : code]))(
    'a server error with code %s reads as %s',
    (code, expected) => {
      expect(apiErrorFromGraphqlErrors([{ message: 'x', extensions: { code } }]).code).toBe(expected);
    },
  );
});
