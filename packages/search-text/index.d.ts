/**
 * Text as searches compare it: compatibility forms joined (NFKC), lower case, Arabic vowel marks, the superscript
 * alef and tatweel removed, the Arabic letters people spell more than one way folded to one form, and Arabic-Indic
 * digits as ASCII digits.
 */
export function normalizeForSearch(text: string): string;

/** The words of a search text, normalised; blank text gives none. */
export function searchWords(text: string | null | undefined): string[];
