// Every `redirect` taken from the address passes through here before the app navigates to it, so a crafted link
// can only ever lead to a screen of this app.

const SENTINEL_ORIGIN = 'https://return-path.invalid';

const UNSAFE_CHARACTERS = /[\\\u0000-\u001f\u007f]/;
const SLASH_AFTER_ROOT = /^\/(\/|%2f|%5c)/i;

/** The path, search and hash of a same-app address; "/" for anything else. */
export function safeReturnPath(value: unknown): string {
  if (typeof value !== 'string' || !value.startsWith('/') || value.startsWith('//')) return '/';
  if (UNSAFE_CHARACTERS.test(value)) return '/';
  let url: URL;
  try {
    url = new URL(value, SENTINEL_ORIGIN);
  } catch {
    return '/';
  }
  if (url.origin !== SENTINEL_ORIGIN) return '/';
  if (url.pathname.replace(/\/+$/, '') === '/sign-in') return '/';
  if (SLASH_AFTER_ROOT.test(url.pathname)) return '/';
  return url.pathname + url.search + url.hash;
}
