import { render, renderHook, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { I18nProvider } from './I18nProvider';
import { useLocale, useT } from './useLocale';

function Retry() {
  const { t, dir, locale } = useLocale();
  return (
    <button dir={dir} lang={locale}>
      {t('common.retry')}
    </button>
  );
}

describe('useT and useLocale', () => {
  it.each([['useT', useT], ['useLocale', useLocale]] as const)('%s throws outside the provider', (_name, hook) => {
    expect(() => renderHook(() => hook())).toThrow('useT and useLocale need an I18nProvider above them');
  });

  it.each([
    ['en', 'Try again', 'ltr'],
    ['ar', 'حاول مرة أخرى', 'rtl'],
  ] as const)('give the %s texts and direction inside the provider', (locale, text, dir) => {
    render(
      <I18nProvider locale={locale}>
        <Retry />
      </I18nProvider>,
    );
    expect(screen.getByRole('button', { name: text })).toHaveProperty('dir', dir);
  });
});
