// How well a typed query matches a command's text. Both texts arrive normalised for search. The score is a number
// from 0 to 1; 0 means no match. Each kind of match below scores strictly above the next, and within a kind the
// query covering more of the text scores higher:
//
//   the text starts with the query ............................ 0.9 to 1
//   the query occurs at the start of a word of the text ....... 0.8 to 0.9
//   the query occurs anywhere in the text ..................... 0.7 to 0.8
//   every word of the query occurs in the text, in any order .. 0.6 to 0.7
//   the query's letters occur in the text in order ............ above 0 and below 0.6: more for letters close
//                                                                together and for letters that start words
//
// Spaces in the query do not count in the last kind, so "nw pt" finds "new patient".

const WORD_BREAK = /[\s\-_/.,:;()'"’]/;

function isWordStart(text: string, index: number): boolean {
  return index === 0 || WORD_BREAK.test(text.charAt(index - 1));
}

/** The share of the text the query covers, from 0 to 1. */
function coverage(query: string, text: string): number {
  return Math.min(1, query.length / text.length);
}

function occursAtWordStart(query: string, text: string): boolean {
  for (let at = text.indexOf(query); at !== -1; at = text.indexOf(query, at + 1)) {
    if (isWordStart(text, at)) return true;
  }
  return false;
}

/** The tightest in-order placement of the letters; null when they do not all occur in order. */
function subsequenceScore(letters: string, text: string): number | null {
  let best: number | null = null;
  for (let start = text.indexOf(letters.charAt(0)); start !== -1; start = text.indexOf(letters.charAt(0), start + 1)) {
    let at = start;
    let wordStarts = isWordStart(text, start) ? 1 : 0;
    let found = true;
    for (let index = 1; index < letters.length; index++) {
      at = text.indexOf(letters.charAt(index), at + 1);
      if (at === -1) {
        found = false;
        break;
      }
      if (isWordStart(text, at)) wordStarts++;
    }
    if (!found) break;
    const density = letters.length / (at - start + 1);
    const score = 0.05 + 0.35 * density + 0.15 * (wordStarts / letters.length);
    if (best === null || score > best) best = score;
  }
  return best;
}

/** The score of a normalised query against a normalised text; 0 when it does not match. */
export function fuzzyScore(query: string, text: string): number {
  const trimmed = query.trim();
  if (trimmed === '' || text === '') return 0;
  const share = coverage(trimmed, text);
  if (text.startsWith(trimmed)) return 0.9 + 0.1 * share;
  if (occursAtWordStart(trimmed, text)) return 0.8 + 0.1 * share;
  if (text.includes(trimmed)) return 0.7 + 0.1 * share;
  const words = trimmed.split(/\s+/);
  if (words.length > 1 && words.every((word) => text.includes(word))) return 0.6 + 0.1 * share;
  const letters = trimmed.replace(/\s+/g, '');
  return Math.min(subsequenceScore(letters, text) ?? 0, 0.59);
}
