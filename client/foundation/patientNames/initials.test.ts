import { describe, expect, it } from 'vitest';
import { patientInitials } from './initials';

const ZWNJ = '\u200c';

describe('patientInitials', () => {
  it.each([
    ['first and last word of a Latin name, upper-cased', 'john paul smith', 'JS'],
    ['a single word', 'madonna', 'M'],
    ['a compound prefix swallows the next word and "al-" leaves the last word', 'abdul rahman al-khatib', 'AK'],
    ['"el-" in any case is stripped from the last word', 'Omar EL-Masri', 'OM'],
    ['particles are dropped wherever they stand', 'Ali bin Hassan ibn Said', 'AS'],
    ['a particle as the last word leaves the word before it', 'Hassan Al', 'H'],
    ['"al-" only comes off the last word', 'Al-Rashid Yusuf', 'AY'],
    ['leading marks are stripped from words', '#12 "Sara" (Lee)', '1L'],
    ['a mark-only word is dropped', 'Sara - Lee', 'SL'],
    ['white space of any kind splits', 'Sara\u00a0\tLee', 'SL'],
    ['Arabic initials are joined by a zero-width non-joiner', 'محمد علي حسن', `م${ZWNJ}ح`],
    ['the Arabic article comes off a long last word', 'فاطمة الزهراء', `ف${ZWNJ}ز`],
    ['a short last word keeps its article', 'علي الم', `ع${ZWNJ}ا`],
    ['an Arabic compound prefix keeps the word after it out', 'عبد الله الأحمد', `ع${ZWNJ}أ`],
    ['"آل" and "بن" are particles', 'سعود بن عبدالعزيز آل', `س${ZWNJ}ع`],
    ['vowel marks and tatweel are never an initial', 'ـمُحمد', 'م'],
    ['nothing but particles falls back to the whole name', 'bin', 'B'],
    ['nothing usable at all', '--', ''],
  ])('%s: %s → %s', (_case, name, expected) => {
    expect(patientInitials(name)).toBe(expected);
  });
});
