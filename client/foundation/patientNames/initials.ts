import { isArabicText } from './arabicText';

/** Words dropped before picking initials (compared in lower case). */
const PARTICLES = new Set(['ال', 'آل', 'بن', 'ابن', 'بنت', 'al', 'el', 'bin', 'ibn', 'bint']);

/** Prefixes that form one name with the word after them ("Abdul Rahman"): the prefix stands, the next word goes. */
const COMPOUND_PREFIXES = new Set(['عبد', 'أبو', 'ابو', 'abd', 'abdul', 'abdel', 'abu']);

/** Number signs, hyphen-minus, apostrophes, right single quotation marks, quotation marks, opening parentheses. */
const LEADING_MARKS = /^[#\-'\u2019"(]+/u;

/**
 * Characters an initial is never taken from: white space, number sign, hyphen-minus, apostrophe, right single
 * quotation mark, quotation mark, parentheses, full stop, comma, tatweel and the Arabic vowel marks.
 */
const SKIPPED = /[\s#\-'\u2019"().,\u0640\u064b-\u065f\u0670]/u;

const ARABIC_ARTICLE = 'ال';
const LATIN_ARTICLE = /^(?:al|el)-/i;
const ZERO_WIDTH_NON_JOINER = '\u200c';

function firstInitial(text: string): string | undefined {
  return Array.from(text).find((char) => !SKIPPED.test(char));
}

function withoutArticle(word: string): string {
  if (word.startsWith(ARABIC_ARTICLE) && Array.from(word).length > 3) return word.slice(ARABIC_ARTICLE.length);
  return word.replace(LATIN_ARTICLE, '');
}

/** The words that carry the name: leading marks stripped, particles dropped, a compound prefix's next word skipped. */
function nameWords(name: string): string[] {
  const words = name
    .split(/\s+/u)
    .map((word) => word.replace(LEADING_MARKS, ''))
    .filter((word) => word !== '' && !PARTICLES.has(word.toLowerCase()));
  const kept: string[] = [];
  for (let index = 0; index < words.length; index += 1) {
    const word = words[index] as string;
    kept.push(word);
    if (COMPOUND_PREFIXES.has(word.toLowerCase())) index += 1;
  }
  return kept;
}

/**
 * A patient's initials from their primary name: the first letters of the first and last name words (particles
 * dropped, a compound prefix kept whole, the article stripped from the last word). Arabic initials are joined with a
 * zero-width non-joiner so they stay apart as letters; Latin ones are upper-cased.
 */
export function patientInitials(name: string): string {
  const words = nameWords(name);
  const chosen = words.length > 1 ? [words[0] as string, withoutArticle(words[words.length - 1] as string)] : words;
  let initials = chosen.map(firstInitial).filter((char): char is string => char !== undefined);
  if (initials.length === 0) {
    const fallback = firstInitial(name);
    initials = fallback === undefined ? [] : [fallback];
  }
  return isArabicText(initials.join('')) ? initials.join(ZERO_WIDTH_NON_JOINER) : initials.join('').toUpperCase();
}
