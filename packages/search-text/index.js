// Text as searches compare it. The client filters its short lists (the palette, phones it checks) and the clinic
// service matches patients, invoices and duplicates with the same folding, so a name typed either way finds the same
// records on both sides. Plain JavaScript with its types beside it, so the browser bundle and Node load it as it is.

const VOWEL_MARKS_AND_TATWEEL = /[\u064b-\u065f\u0670\u0640]/g;

/** The Arabic letters people spell more than one way, each folded to one form. */
const LETTER_FOLDS = {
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

const ARABIC_INDIC_ZERO = 0x0660;
const EASTERN_ARABIC_INDIC_ZERO = 0x06f0;
const ARABIC_DIGITS = /[\u0660-\u0669\u06f0-\u06f9]/g;

/**
 * Compatibility forms joined (NFKC), lower case, Arabic vowel marks, the superscript alef and tatweel removed, the
 * Arabic letters people spell more than one way folded to one form, and Arabic-Indic digits as ASCII digits.
 * @param {string} text
 * @returns {string}
 */
export function normalizeForSearch(text) {
  return text
    .normalize('NFKC')
    .toLowerCase()
    .replace(VOWEL_MARKS_AND_TATWEEL, '')
    .replace(FOLDED_LETTERS, (letter) => LETTER_FOLDS[letter] ?? letter)
    .replace(ARABIC_DIGITS, (digit) => {
      const code = digit.charCodeAt(0);
      return String(code - (code >= EASTERN_ARABIC_INDIC_ZERO ? EASTERN_ARABIC_INDIC_ZERO : ARABIC_INDIC_ZERO));
    });
}

/**
 * The words of a search text, normalised; blank text gives none.
 * @param {string | null | undefined} text
 * @returns {string[]}
 */
export function searchWords(text) {
  return normalizeForSearch(text ?? '')
    .split(/\s+/)
    .filter((word) => word.length > 0);
}
