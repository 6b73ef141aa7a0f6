import { describe, expect, it, vi } from 'vitest';
import { currentCatalogues } from './catalogues';
import { createTranslator, type Catalogues } from './translator';

const FSI = '\u2068';
const PDI = '\u2069';

const fixture: Catalogues = {
  en: {
    common: {
      greeting: 'Hello {name}',
      onlyEnglish: 'Only in English',
      booked: '{name} booked {count, plural, one {# visit} other {# visits}}',
      status: '{kind, select, open {Open} other {Closed}}',
      categories: '{n, plural, one {one} other {other}}',
      amount: 'Total {n, number}',
    },
  },
  ar: {
    common: {
      greeting: 'مرحبًا {name}',
      booked: 'حجز {name} {count, plural, zero {لا زيارات} one {زيارة واحدة} two {زيارتين} few {# زيارات} many {# زيارة} other {# زيارة}}',
      status: '{kind, select, open {مفتوح} other {مغلق}}',
      categories: '{n, plural, zero {zero} one {one} two {two} few {few} many {many} other {other}}',
      amount: 'المجموع {n, number}',
    },
  },
};

describe('translator', () => {
  it('falls back to English and shows the key itself when neither language has it', () => {
    const onError = vi.fn();
    const t = createTranslator('ar', fixture, onError);
    expect(t('common.onlyEnglish')).toBe('Only in English');
    expect(onError).not.toHaveBeenCalled();

    expect(t('common.nowhere')).toBe('common.nowhere');
    expect(t('common')).toBe('common');
    expect(onError.mock.calls.map(([key]) => key as string)).toEqual(['common.nowhere', 'common']);
  });

  it('shows the key when the message cannot be formatted, and reports it', () => {
    const onError = vi.fn();
    const t = createTranslator('en', fixture, onError);
    expect(t('common.booked', { name: 'Huda' })).toBe('common.booked');
    expect(onError).toHaveBeenCalledWith('common.booked', expect.anything());
  });

  it('isolates string values of plain placeholders but not the selectors of plural or select', () => {
    const t = createTranslator('en', fixture);
    expect(t('common.greeting', { name: 'هدى' })).toBe(`Hello ${FSI}هدى${PDI}`);
    expect(t('common.booked', { name: 'Huda', count: 2 })).toBe(`${FSI}Huda${PDI} booked 2 visits`);
    expect(t('common.status', { kind: 'open' })).toBe('Open');
  });

  it.each([
    [0, 'zero'],
    [1, 'one'],
    [2, 'two'],
    [3, 'few'],
    [10, 'few'],
    [11, 'many'],
    [99, 'many'],
    [100, 'other'],
  ])('chooses the Arabic plural category for %i: %s', (n, category) => {
    expect(createTranslator('ar', fixture)('common.categories', { n })).toBe(category);
  });

  it('formats numbers with Latin digits in Arabic', () => {
    const text = createTranslator('ar', fixture)('common.amount', { n: 1234567 });
    expect(text).toMatch(/1.234.567/);
    expect(text).not.toMatch(/[\u0660-\u0669\u06f0-\u06f9]/);
  });

  it('words the error messages of the real catalogue in both languages', () => {
    const en = createTranslator('en', currentCatalogues());
    const ar = createTranslator('ar', currentCatalogues());
    expect(en('errors.LOGIN_BLOCKED', { minutes: 15 })).toBe('Too many failed attempts. Try again in 15 minutes.');
    expect(en('errors.LOGIN_BLOCKED', { minutes: 1 })).toBe('Too many failed attempts. Try again in 1 minute.');
    expect(ar('errors.LOGIN_BLOCKED', { minutes: 2 })).toContain('دقيقتين');
    expect(ar('common.retry')).toBe('حاول مرة أخرى');
  });
});
