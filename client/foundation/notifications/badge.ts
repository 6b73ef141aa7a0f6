/** The largest count the badge spells out; above it the badge reads "9+". */
export const BADGE_LIMIT = 9;

/** The badge text for an unseen count, or null when nothing is unseen. */
export function badgeText(count: number, formatNumber: (value: number) => string): string | null {
  if (count <= 0) return null;
  return count > BADGE_LIMIT ? `${formatNumber(BADGE_LIMIT)}+` : formatNumber(count);
}
