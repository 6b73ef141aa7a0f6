import { describe, expect, it } from 'vitest';
import { checkPhone } from './phoneCheck';

describe('checkPhone', () => {
  it.each([
    ['a local number in the clinic’s country', '0770 123 4567', 'IQ', { kind: 'valid', e164: '+9647701234567' }],
    ['Arabic-Indic and Eastern Arabic-Indic digits', '٠٧٧٠١٢٣۴۵۶۷', 'IQ', { kind: 'valid', e164: '+9647701234567' }],
    ['a foreign number with its code', '+44 7911 123456', 'IQ', { kind: 'valid', e164: '+447911123456' }],
    ['a local number without a known country', '07701234567', null, { kind: 'invalid' }],
    ['too few digits', '0770', 'IQ', { kind: 'invalid' }],
    ['blank text', '   ', 'IQ', { kind: 'empty' }],
  ])('%s', (_, typed, country, expected) => {
    expect(checkPhone(typed, country)).toEqual(expected);
  });
});
