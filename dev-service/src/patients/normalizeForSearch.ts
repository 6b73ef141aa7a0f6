// The comparison form of a text, the same folding the client applies to its own short lists: compatibility forms,
// lower case, no Arabic vowel marks or tatweel, one form of alef, teh marbuta, yeh and waw, and ASCII digits.
const MARKS = /[\u064B-\u065F\u0670\u0640]/g;
const FOLDS: Record<string, string> = { 'آ': 'ا', 'أ': 'ا', 'إ': 'ا', 'ٱ': 'ا', 'ة': 'ه', 'ى': 'ي', 'ؤ': 'و', 'ئ': 'ي' };
const FOLDED = /[آأإٱةىؤئ]/g;
const ARABIC_DIGITS = /[\u0660-\u0669\u06F0-\u06F9]/g;

export function normalizeForSearch(text: string): string {
  return text
    .normalize('NFKC')
    .toLowerCase()
    .replace(MARKS, '')
    .replace(FOLDED, (letter) => FOLDS[letter])
    .replace(ARABIC_DIGITS, (digit) => {
      const code = digit.codePointAt(0)!;
      return String(code - (code >= 0x06f0 ? 0x06f0 : 0x0660));
    });
}

/** The words of a search text, normalised; blank text gives none. */
export function searchWords(text: string | null | undefined): string[] {
  return normalizeForSearch(text ?? '')
    .split(/\s+/)
    .filter((word) => word.length > 0);
}
