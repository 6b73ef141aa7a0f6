import { formatTag } from '../../foundation/locale/numbers/formatTag';
import type { Language } from '../../foundation/i18n/languages';

const formats = new Map<Language, Intl.DateTimeFormat>();

/** A minute of the day as the page's short clock time ("09:30", "9:30 AM"); 1440 reads as midnight. */
export function clockText(minute: number, locale: Language): string {
  let format = formats.get(locale);
  if (!format) {
    format = new Intl.DateTimeFormat(formatTag(locale), { hour: 'numeric', minute: '2-digit', timeZone: 'UTC' });
    formats.set(locale, format);
  }
  return format.format(Date.UTC(2000, 0, 1, 0, minute)).replace(/[\u00a0\u202f]/g, ' ');
}
