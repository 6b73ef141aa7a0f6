import { fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import { DateRangeField, type DateRangeFieldProps } from './DateRangeField';
import type { DayRange } from './quickRanges';

class NoResizeObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'], now: new Date(2024, 2, 31, 9, 0) }); // 31 March 2024, device time
  vi.stubGlobal('ResizeObserver', NoResizeObserver);
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const strip = (text: string | null) => (text ?? '').replace(/[\u2066-\u2069]/g, '');

function renderRange(value: DayRange | null, props: Partial<DateRangeFieldProps> = {}, locale: Language = 'en') {
  const onChange = vi.fn();
  render(
    <I18nProvider locale={locale}>
      <DateRangeField value={value} onChange={onChange} {...props} />
    </I18nProvider>,
  );
  const trigger = screen.getByRole('button', { name: /^(Dates|التواريخ):/ });
  return { onChange, trigger, open: () => (fireEvent.click(trigger), screen.getByRole('dialog')) };
}

describe('date-range field', () => {
  it.each([
    ['en', null, 'Dates: Any dates'],
    ['en', { start: '2024-03-01', end: '2024-03-05' }, 'Dates: Mar 1, 2024 – Mar 5, 2024'],
    ['ar', null, 'التواريخ: أي تاريخ'],
  ] as const)('in %s shows %j as %j', (locale, value, name) => {
    const { trigger } = renderRange(value, {}, locale);
    expect(strip(trigger.getAttribute('aria-label'))).toBe(name);
  });

  it('swaps days picked in reverse order and applies them together', () => {
    const { onChange, open } = renderRange(null);
    const dialog = open();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Mar 20, 2024' }));
    expect(strip(within(dialog).getByText(/^Starts/).textContent)).toBe('Starts Mar 20, 2024. Choose an end date.');
    expect(within(dialog).getByRole('button', { name: 'Apply' })).toHaveProperty('disabled', true);
    fireEvent.click(within(dialog).getByRole('button', { name: 'Mar 2, 2024' }));
    expect(within(dialog).getByText('19 days')).toBeTruthy();
    expect(within(dialog).getByRole('button', { name: 'Mar 10, 2024' }).getAttribute('data-selected')).toBe('true');
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Apply' }));
    expect(onChange).toHaveBeenCalledWith({ start: '2024-03-02', end: '2024-03-20' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('drops the picked days on Cancel and starts again from the applied range', () => {
    const { onChange, open } = renderRange({ start: '2024-03-01', end: '2024-03-05' });
    let dialog = open();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Mar 20, 2024' }));
    fireEvent.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    expect(onChange).not.toHaveBeenCalled();
    dialog = open();
    expect(within(dialog).getByText('5 days')).toBeTruthy();
  });

  it.each([
    ['Last month', { start: '2024-02-01', end: '2024-02-29' }],
    ['This quarter', { start: '2024-01-01', end: '2024-03-31' }],
    ['Last 7 days', { start: '2024-03-25', end: '2024-03-31' }],
  ])('takes the quick range %s at once, counted from today', (name, range) => {
    const { onChange, open } = renderRange(null);
    fireEvent.click(within(open()).getByRole('button', { name }));
    expect(onChange).toHaveBeenCalledWith(range);
  });

  it('keeps a quick range inside the bounds', () => {
    const { onChange, open } = renderRange(null, { min: '2024-03-10' });
    fireEvent.click(within(open()).getByRole('button', { name: 'Last 30 days' }));
    expect(onChange).toHaveBeenCalledWith({ start: '2024-03-10', end: '2024-03-31' });
  });

  it('words the count in Arabic plurals', () => {
    const { open } = renderRange({ start: '2024-03-01', end: '2024-03-02' }, {}, 'ar');
    expect(within(open()).getByText('يومان')).toBeTruthy();
  });
});
