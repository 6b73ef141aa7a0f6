import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../i18n/I18nProvider';
import { ApiError } from './apiError';
import { QueryErrorNotice } from './QueryErrorNotice';

describe('query-error notice', () => {
  it("shows the code's message and runs the query again on “Try again”", () => {
    const onRetry = vi.fn();
    render(
      <I18nProvider locale="en">
        <QueryErrorNotice error={new ApiError('NETWORK')} onRetry={onRetry} />
      </I18nProvider>,
    );
    expect(screen.getByRole('alert').textContent).toContain('Can’t reach the server. Check your connection and try again.');
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(onRetry).toHaveBeenCalledTimes(1);
  });

  it('classifies what it is given', () => {
    render(
      <I18nProvider locale="ar">
        <QueryErrorNotice error={new TypeError('Failed to fetch')} onRetry={() => undefined} />
      </I18nProvider>,
    );
    expect(screen.getByRole('alert').textContent).toContain('تعذّر الوصول إلى الخادم');
    expect(screen.getByRole('button', { name: 'حاول مرة أخرى' })).toBeTruthy();
  });
});
