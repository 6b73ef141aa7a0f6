import { describe, expect, it } from 'vitest';
import { normalizeForSearch } from './normalizeForSearch';

describe('normalizeForSearch', () => {
  it.each([
    ['Latin case', 'Omar SALEH', 'omar saleh'],
    ['compatibility forms (full-width, ligature)', 'ＡＢＣ ﬁle', 'abc file'],
    ['Arabic presentation forms', 'ﻣﺤﻤﺪ', 'محمد'],
    ['vowel marks, superscript alef and tatweel', 'مُحَمَّـــد هٰذا', 'محمد هذا'],
    ['alef forms', 'آمنة أحمد إيمان ٱلسلام', 'امنه احمد ايمان السلام'],
    ['taa marbuta, alef maqsura, hamza seats', 'فاطمة مصطفى مؤمن هيئة', 'فاطمه مصطفي مومن هييه'],
    ['Arabic-Indic and extended digits', '٠٧٧٠ ۱۲۳', '0770 123'],
    ['text already plain', 'inv-42', 'inv-42'],
  ])('%s', (_case, input, expected) => {
    expect(normalizeForSearch(input)).toBe(expected);
  });
});

