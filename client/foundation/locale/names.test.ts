import { describe, expect, it } from 'vitest';
import { pickName, type BilingualRecord } from './names';

describe('pickName', () => {
  it.each<[BilingualRecord, 'en' | 'ar', string]>([
    [{ name: 'Scaling', nameAr: 'تنظيف الجير' }, 'ar', 'تنظيف الجير'],
    [{ name: 'Scaling', nameAr: 'تنظيف الجير' }, 'en', 'Scaling'],
    [{ name: 'Scaling', nameAr: ' \u00a0\t' }, 'ar', 'Scaling'],
    [{ name: 'Scaling', nameAr: '' }, 'ar', 'Scaling'],
    [{ name: 'Scaling', nameAr: null }, 'ar', 'Scaling'],
    [{ name: 'Scaling' }, 'ar', 'Scaling'],
    [{ label: 'Allergies?', labelAr: 'هل لديك حساسية؟' }, 'ar', 'هل لديك حساسية؟'],
    [{ label: 'Allergies?', labelAr: 'هل لديك حساسية؟' }, 'en', 'Allergies?'],
    [{ label: 'Allergies?', labelAr: '  ' }, 'ar', 'Allergies?'],
  ])('%j in %s is %j', (record, locale, shown) => {
    expect(pickName(record, locale)).toBe(shown);
  });
});
