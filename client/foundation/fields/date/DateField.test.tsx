import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import { DateField, type DateFieldProps } from './DateField';

const FIXED_NOW = new Date(2024, 4, 15, 10, 0); // 15 May 2024, device time

class NoResizeObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'], now: FIXED_NOW });
  vi.stubGlobal('ResizeObserver', NoResizeObserver);
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

/** The field in a form that keeps its value, so the calls show what a screen would receive. */
function Harness({ initial = '', onChange, ...props }: Partial<DateFieldProps> & { initial?: string }) {
  const [value, setValue] = useState(initial);
  return (
    <DateField
      label="Visit date"
      {...props}
      value={value}
      onChange={(day) => {
        setValue(day);
        onChange?.(day);
      }}
    />
  );
}

function renderField(props: Partial<DateFieldProps> & { initial?: string } = {}, locale: Language = 'en') {
  const onChange = vi.fn();
  render(
    <I18nProvider locale={locale}>
      <Harness onChange={onChange} {...props} />
    </I18nProvider>,
  );
  return { onChange, input: screen.getByRole('textbox') as HTMLInputElement };
}

function type(input: HTMLInputElement, text: string) {
  fireEvent.change(input, { target: { value: text } });
}

function openCalendar(locale: Language = 'en') {
  fireEvent.click(screen.getByRole('button', { name: locale === 'en' ? 'Choose a date' : 'اختر تاريخًا' }));
  return screen.getByRole('dialog');
}

const strip = (text: string | null) => (text ?? '').replace(/[\u2066-\u2069]/g, '');

describe('typing a date', () => {
  it.each([
    ['٣١/١٢/٢٠٢٤', 'ar'],
    ['31122024', 'en'],
    ['۳۱۱۲۲۰۲۴', 'en'],
  ] as const)('takes %j as 31 December 2024 and shows it with Latin digits', (typed, locale) => {
    const { input, onChange } = renderField({}, locale);
    type(input, typed);
    expect(input.value).toBe('31/12/2024');
    expect(onChange).toHaveBeenLastCalledWith('2024-12-31');
  });

  it('regroups as it goes and keeps the last good day when the text is refused', () => {
    const { input, onChange } = renderField({ initial: '2024-05-01' });
    expect(input.value).toBe('01/05/2024');
    type(input, '3');
    type(input, '31');
    expect(input.value).toBe('31/');
    type(input, '31/022024');
    expect(input.value).toBe('31/02/2024');
    fireEvent.blur(input);
    expect(screen.getByRole('alert').textContent).toBe('Enter a real date as DD/MM/YYYY.');
    expect(input).toHaveProperty('ariaInvalid', 'true');
    expect(onChange).not.toHaveBeenCalled();
  });

  it.each([
    ['deleting a digit', '31/12/2024', '31/1/2024', 4, 4, '31/1/2024', '2024-01-31'],
    ['typing a digit', '31/12/2024', '31/152/2024', 5, 6, '31/15/2202', '2024-12-31'],
    ['typing a digit that completes the month', '1/1/2024', '1/12/2024', 4, 5, '1/12/2024', '2024-12-01'],
  ] as const)('keeps the caret among the digits after %s', (_case, before, raw, caret, expected, shown, day) => {
    const { input, onChange } = renderField();
    type(input, before);
    input.focus();
    const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
    setValue?.call(input, raw);
    input.setSelectionRange(caret, caret);
    fireEvent.input(input);
    expect(input.value).toBe(shown);
    expect(input.selectionStart).toBe(expected);
    expect(onChange).toHaveBeenLastCalledWith(day);
  });

  it('clears the day when the text is emptied', () => {
    const { input, onChange } = renderField({ initial: '2024-05-01' });
    type(input, '');
    fireEvent.blur(input);
    expect(onChange).toHaveBeenLastCalledWith('');
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it.each([
    ['en', '31/12/2023', 'The earliest date here is Jan 1, 2024.'],
    ['en', '01/01/2025', 'The latest date here is Dec 31, 2024.'],
    ['ar', '01/01/2025', 'آخر تاريخ مسموح به هنا هو'],
  ] as const)('in %s refuses %s outside the bounds', (locale, typed, message) => {
    const { input, onChange } = renderField({ min: '2024-01-01', max: '2024-12-31' }, locale);
    type(input, typed);
    fireEvent.keyDown(input, { key: 'Enter' });
    expect(strip(screen.getByRole('alert').textContent)).toContain(message);
    expect(onChange).not.toHaveBeenCalled();
  });
});

describe('the calendar', () => {
  it('opens on the selected month, marks today, disables days outside the bounds and returns the focus', async () => {
    const { onChange, input } = renderField({ initial: '2024-05-10', min: '2024-05-05', max: '2024-05-25' });
    const dialog = openCalendar();
    expect(within(dialog).getByRole('grid', { name: 'May 2024' })).toBeTruthy();
    expect(document.activeElement?.getAttribute('data-day')).toBe('2024-05-10');
    expect(within(dialog).getByRole('button', { name: 'May 15, 2024' }).getAttribute('aria-current')).toBe('date');
    expect(within(dialog).getByRole('button', { name: 'May 4, 2024' })).toHaveProperty('disabled', true);
    expect(within(dialog).getByRole('button', { name: 'May 26, 2024' })).toHaveProperty('disabled', true);
    expect(within(dialog).getByRole('button', { name: 'Previous month' })).toHaveProperty('disabled', true);

    fireEvent.click(within(dialog).getByRole('button', { name: 'May 20, 2024' }));
    expect(onChange).toHaveBeenLastCalledWith('2024-05-20');
    expect(input.value).toBe('20/05/2024');
    expect(screen.queryByRole('dialog')).toBeNull();
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Choose a date' })));
  });

  it('closes on Escape without changing the day and gives the focus back', async () => {
    const { onChange } = renderField({ initial: '2024-05-10' });
    openCalendar();
    fireEvent.keyDown(document.activeElement as Element, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Choose a date' })));
    expect(onChange).not.toHaveBeenCalled();
  });

  it.each([
    ['en', 'ArrowRight', '2024-02-01'],
    ['en', 'ArrowLeft', '2024-01-30'],
    ['ar', 'ArrowRight', '2024-01-30'],
    ['ar', 'ArrowLeft', '2024-02-01'],
    ['ar', 'ArrowDown', '2024-02-07'],
    ['en', 'PageUp', '2023-12-31'],
  ] as const)('in %s, %s from 31 January moves to %s, across the month', (locale, key, day) => {
    const { onChange } = renderField({ initial: '2024-01-31' }, locale);
    openCalendar(locale);
    fireEvent.keyDown(document.activeElement as Element, { key });
    expect(document.activeElement?.getAttribute('data-day')).toBe(day);
    fireEvent.click(document.activeElement as Element);
    expect(onChange).toHaveBeenLastCalledWith(day);
  });

  it('keeps the keyboard focus inside the bounds', () => {
    renderField({ initial: '2024-05-24', max: '2024-05-25' });
    openCalendar();
    fireEvent.keyDown(document.activeElement as Element, { key: 'ArrowDown' });
    expect(document.activeElement?.getAttribute('data-day')).toBe('2024-05-25');
  });

  it.each([
    [undefined, 'Sunday'],
    [6, 'Saturday'],
  ] as const)('with week start %s begins the week on %s', (weekStart, first) => {
    renderField({ weekStart });
    const dialog = openCalendar();
    expect(within(dialog).getAllByRole('columnheader')[0]?.getAttribute('aria-label')).toBe(first);
  });

  it('for a birth date opens on the years thirty years back and keeps days after today out', () => {
    const { onChange } = renderField({ birthDate: true });
    const dialog = openCalendar();
    expect(within(dialog).getByRole('grid', { name: 'Years' })).toBeTruthy();
    expect(document.activeElement?.textContent).toBe('1994');
    fireEvent.keyDown(document.activeElement as Element, { key: 'ArrowUp' });
    expect(document.activeElement?.textContent).toBe('1990');
    fireEvent.click(document.activeElement as Element);
    expect(within(dialog).getByRole('grid', { name: 'January 1990' })).toBeTruthy();
    expect(document.activeElement?.getAttribute('data-day')).toBe('1990-01-01');
    fireEvent.click(document.activeElement as Element);
    expect(onChange).toHaveBeenLastCalledWith('1990-01-01');
  });

  it('for a birth date refuses days before 1900 and after today', () => {
    const { input } = renderField({ birthDate: true });
    type(input, '31/12/1899');
    fireEvent.blur(input);
    expect(strip(screen.getByRole('alert').textContent)).toBe('The earliest date here is Jan 1, 1900.');
    type(input, '16/05/2024');
    fireEvent.blur(input);
    expect(strip(screen.getByRole('alert').textContent)).toBe('The latest date here is May 15, 2024.');
  });

  it('for a birth date already chosen opens on its month, with the days after today out of reach', () => {
    renderField({ birthDate: true, initial: '2024-05-10' });
    const dialog = openCalendar();
    expect(within(dialog).getByRole('grid', { name: 'May 2024' })).toBeTruthy();
    expect(within(dialog).getByRole('button', { name: 'May 16, 2024' })).toHaveProperty('disabled', true);
    expect(within(dialog).getByRole('button', { name: 'Next month' })).toHaveProperty('disabled', true);
  });
});
