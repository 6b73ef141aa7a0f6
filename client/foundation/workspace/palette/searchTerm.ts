/** Shorter text than this searches nothing on the server. */
export const MIN_SEARCH_LENGTH = 2;
const MAX_SEARCH_LENGTH = 100;

/** What a typed text sends to the server: trimmed and cut to 100 characters; null when it is too short to search. */
export function searchTerm(text: string): string | null {
  const characters = Array.from(text.trim()).slice(0, MAX_SEARCH_LENGTH);
  return characters.length >= MIN_SEARCH_LENGTH ? characters.join('') : null;
}
