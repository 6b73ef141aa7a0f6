/**
 * Up to two letters for an avatar: the first letters of the first and last words of the name, leaving out titles
 * written with a full stop ("Dr.", "د."). A name of titles alone keeps them; an empty name gives "".
 */
export function initialsOf(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  const plain = words.filter((word) => !word.endsWith('.'));
  const chosen = plain.length > 0 ? plain : words;
  const first = chosen[0];
  if (first === undefined) return '';
  const last = chosen.length > 1 ? chosen[chosen.length - 1] : undefined;
  return [first, last]
    .filter((word): word is string => word !== undefined)
    .map((word) => Array.from(word)[0]?.toLocaleUpperCase() ?? '')
    .join('');
}
