import { describe, expect, it } from 'vitest';
import { bilingualName, directionOf, formattingTag, matchLanguage } from './languages';

describe('languages', () => {
  it.each([
    ['ar', 'ar', 'rtl'],
    ['ar-EG', 'ar', 'rtl'],
    ['AR_sa', 'ar', 'rtl'],
    ['en-GB', 'en', 'ltr'],
    ['he-IL', null, 'rtl'],
    ['ckb', null, 'rtl'],
    ['fr', null, 'ltr'],
    ['', null, 'ltr'],
  ] as const)('%j is language %s, written %s', (tag, language, direction) => {
    expect(matchLanguage(tag)).toBe(language);
    expect(directionOf(tag)).toBe(direction);
  });

  it('formats Arabic with Latin digits', () => {
    expect(formattingTag('ar')).toBe('ar-u-nu-latn');
    expect(formattingTag('en')).toBe('en');
  });

  it.each([
    ['ar', 'Cleaning', 'تنظيف', 'تنظيف'],
    ['ar', 'Cleaning', '   ', 'Cleaning'],
    ['ar', 'Cleaning', null, 'Cleaning'],
    ['en', 'Cleaning', 'تنظيف', 'Cleaning'],
  ] as const)('in %s shows %j / %j as %j', (language, plain, arabic, shown) => {
    expect(bilingualName(plain, arabic, language)).toBe(shown);
  });
});
