import type { Language } from '../../i18n/languages';
import { formatTag } from '../../locale/numbers/formatTag';

/** The grouping and decimal marks a language writes numbers with. */
export interface NumberMarks {
  readonly group: string;
  readonly decimal: string;
}

const marksCache = new Map<Language, NumberMarks>();

export function numberMarksOf(locale: Language): NumberMarks {
  let marks = marksCache.get(locale);
  if (!marks) {
    const parts = new Intl.NumberFormat(formatTag(locale)).formatToParts(1234.5);
    marks = {
      group: parts.find((part) => part.type === 'group')?.value ?? ',',
      decimal: parts.find((part) => part.type === 'decimal')?.value ?? '.',
    };
    marksCache.set(locale, marks);
  }
  return marks;
}
