// How search parameters look in an address. One query pair per parameter in the standard form encoding (a space
// is "+"), absent values left out. Lists and objects are written as JSON text, numbers and booleans as their plain
// text, and a string as it is, unless it could begin a JSON value and would read back as one: such a string is
// written as a JSON string. Reading reverses this, so every value the app writes reads back equal (a string with a
// lone surrogate, which no address can carry, reads back with U+FFFD in its place), and a hand-typed address
// (`?page=2`, `?ids=["a","b"]`) reads naturally.

// The text a JSON value may start with: white space, a double quote, "[", "{", "-", a digit, or false/null/true.
const JSON_START = /^(?:\s|["[{\d-]|fa|nu|tr)/;

type ReadResult = { readonly ok: true; readonly value: unknown } | { readonly ok: false };

function readJson(text: string): ReadResult {
  if (!JSON_START.test(text)) return { ok: false };
  try {
    return { ok: true, value: JSON.parse(text) };
  } catch {
    return { ok: false };
  }
}

function readValue(text: string): unknown {
  const json = readJson(text);
  return json.ok ? json.value : text;
}

function writeValue(value: unknown): string | undefined {
  if (value === undefined || value === null) return undefined;
  if (typeof value === 'string') return readJson(value).ok ? JSON.stringify(value) : value;
  if (typeof value === 'number') return Number.isFinite(value) ? String(value) : undefined;
  if (typeof value === 'object') return JSON.stringify(value);
  return String(value);
}

/**
 * Reads a query text, with or without its leading "?", into search values. A parameter given more than once gives
 * the list of its values.
 */
export function parseSearchParams(searchText: string): Record<string, unknown> {
  const query = searchText.startsWith('?') ? searchText.slice(1) : searchText;
  const values = new Map<string, unknown[]>();
  for (const [key, text] of new URLSearchParams(query)) {
    const list = values.get(key) ?? [];
    list.push(readValue(text));
    values.set(key, list);
  }
  // fromEntries defines own members, so a parameter named "__proto__" stays an ordinary value.
  return Object.fromEntries([...values].map(([key, list]) => [key, list.length === 1 ? list[0] : list]));
}

/**
 * Writes search values as a query text: "" when nothing is left, else "?" and the pairs. Undefined, null and
 * non-finite numbers have no address form and are left out.
 */
export function stringifySearchParams(search: Record<string, unknown>): string {
  const pairs = new URLSearchParams();
  for (const [key, value] of Object.entries(search)) {
    const text = writeValue(value);
    if (text !== undefined) pairs.append(key, text);
  }
  const query = pairs.toString();
  return query === '' ? '' : `?${query}`;
}
