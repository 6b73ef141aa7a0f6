const ARABIC_LETTERS = /[\u0600-\u06ff\u0750-\u077f\u08a0-\u08ff\ufb50-\ufdff\ufe70-\ufeff]/;

/** True when the text holds an Arabic-script character. */
export function isArabicText(text: string): boolean {
  return ARABIC_LETTERS.test(text);
}
