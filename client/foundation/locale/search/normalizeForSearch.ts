import { normalizeDigits } from '../numbers/digits';

const VOWEL_MARKS_AND_TATWEEL = /[\u064b-\u065f\u0670\u0640]/g;

const LETTER_FOLDS: Readonly<Record<string, string>> = {
  'آ': 'ا',
  'أ': 'ا',
  'إ': 'ا',
  'ٱ': 'ا',
  'ة': 'ه',
  'ى': 'ي',
  'ؤ': 'و',
  'ئ': 'ي',
};
const FOLDED_LETTERS = /[آأإٱةىؤئ]/g;

/**
 * Text as searches compare it: compatibility forms joined (NFKC), lower case, Arabic vowel marks, the superscript
 * alef and tatweel removed, the Arabic letters people spell more than one way folded to one form, and Arabic-Indic
 * digits as ASCII digits.
 */
export function normalizeForSearch(text: string): string {
  return normalizeDigits(
    text
      .normalize('NFKC')
      .toLowerCase()
      .replace(VOWEL_MARKS_AND_TATWEEL, '')
      .replace(FOLDED_LETTERS, (letter) => LETTER_FOLDS[letter] ?? letter),
  );
}

