/** Arabic-Indic (U+0660–0669) and Eastern Arabic-Indic (U+06F0–06F9) digits to ASCII. */
export function normalizeDigits(text: string): string {
  return text.replace(/[\u0660-\u0669\u06F0-\u06F9]/g, (digit) => {
    const code = digit.charCodeAt(0);
    return String(code - (code >= 0x06f0 ? 0x06f0 : 0x0660));
  });
}

/** A backup code as typed: digits normalised, spaces and hyphens dropped, upper case. */
export function normalizeBackupCode(text: string): string {
  return normalizeDigits(text).replace(/[\s-]/g, '').toUpperCase();
}
