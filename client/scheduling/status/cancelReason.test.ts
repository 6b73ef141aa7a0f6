import { describe, expect, it } from 'vitest';
import { cancelReason, type ReasonChoice } from './cancelReason';

describe('the reason a visit is cancelled with', () => {
  it.each<[string, ReasonChoice, string, ReturnType<typeof cancelReason>]>([
    ['a chosen reason, whatever was typed before', 'reason-2', 'left over', { reasonId: 'reason-2' }],
    ['the written reason, trimmed', 'text', '  Patient travelled  ', { reasonText: 'Patient travelled' }],
    ['nothing chosen or written', null, '   ', 'missing'],
    ['too short', 'text', ' ab ', 'tooShort'],
    ['three letters of any script', 'text', 'سفر', { reasonText: 'سفر' }],
    ['too long', 'text', 'x'.repeat(501), 'tooLong'],
  ])('%s', (_, choice, text, expected) => {
    expect(cancelReason(choice, text)).toEqual(expected);
  });
});
