import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { Language } from '../../i18n/languages';
import { renderControlled } from '../../testing/renderControlled';
import { MoneyInput, type MoneyInputProps } from './MoneyInput';

const FSI = '\u2068';
const PDI = '\u2069';

type Props = Partial<Omit<MoneyInputProps, 'value' | 'onChange'>> & { initial?: number | null };

function renderMoney({ initial = null, ...props }: Props = {}, locale: Language = 'en') {
  const { container, changes } = renderControlled<number | null>(
    initial,
    (value, onChange) => <MoneyInput label="Amount" currency="USD" {...props} value={value} onChange={onChange} />,
    { locale, sibling: <button type="button">elsewhere</button> },
  );
  const input = screen.getByRole('spinbutton') as HTMLInputElement;
  const faint = () => container.querySelector('.money-input__faint')?.textContent;
  return { input, changes, faint, user: userEvent.setup() };
}

describe('MoneyInput typing', () => {
  it.each(['en', 'ar'] as const)('groups the draft, shows the missing fraction faintly and completes it on blur (%s)', async (locale) => {
    const { input, changes, faint, user } = renderMoney({}, locale);
    await user.type(input, '١٢٣٤\u066b٥');
    expect(input.value).toBe('1,234.5');
    expect(faint()).toBe('0');
    expect(changes.at(-1)).toBe(123450);
    await user.tab();
    expect(input.value).toBe('1,234.50');
    expect(faint()).toBe('');
  });

  it('completes the draft on Enter, and shows the whole fraction faintly before the mark is typed', async () => {
    const { input, faint, user } = renderMoney();
    await user.type(input, '0012');
    expect(input.value).toBe('12');
    expect(faint()).toBe('.00');
    await user.keyboard('{Enter}');
    expect(input.value).toBe('12.00');
  });

  it('refuses a digit past the minor digits or the twelfth integer digit, and keeps the caret', async () => {
    const { input, changes, user } = renderMoney();
    await user.type(input, '12.345');
    expect(input.value).toBe('12.34');
    expect(changes.at(-1)).toBe(1234);
    await user.clear(input);
    await user.type(input, '1234567890123');
    expect(input.value).toBe('123,456,789,012');
    await user.type(input, '9', { initialSelectionStart: 1, initialSelectionEnd: 1 });
    expect(input.value).toBe('123,456,789,012');
    expect(input.selectionStart).toBe(1);
  });

  it('keeps the caret beside the digit typed as grouping marks move', async () => {
    const { input, user } = renderMoney({ initial: 123400 });
    await user.click(input);
    expect(input.value).toBe('1,234.00');
    await user.type(input, '5', { initialSelectionStart: 1, initialSelectionEnd: 1 });
    expect(input.value).toBe('15,234.00');
    expect(input.selectionStart).toBe(2);
  });

  it('removes the digit beyond a grouping mark on Backspace after it or Delete before it', async () => {
    const { input, changes, user } = renderMoney({ initial: 1234500 });
    await user.type(input, '{Backspace}', { initialSelectionStart: 3, initialSelectionEnd: 3 });
    expect(input.value).toBe('1,345.00');
    expect(changes.at(-1)).toBe(134500);
    expect(input.selectionStart).toBe(1);
    await user.type(input, '{Delete}', { initialSelectionStart: 1, initialSelectionEnd: 1 });
    expect(input.value).toBe('145.00');
  });

  it('takes no currency decimals where the currency has none', async () => {
    const { input, changes, user } = renderMoney({ currency: 'JPY' });
    await user.type(input, '1500.5');
    expect(input.value).toBe('15,005');
    expect(changes.at(-1)).toBe(15005);
  });
});

describe('MoneyInput paste', () => {
  it.each([
    ['en', '1,234.50'],
    ['en', '١٬٢٣٤٫٥٠'],
    ['ar', '1,234.50'],
    ['ar', '١٬٢٣٤٫٥٠'],
  ] as const)('in %s reads %j as 1234.50', async (locale, text) => {
    const { input, changes, user } = renderMoney({}, locale);
    await user.click(input);
    await user.paste(text);
    expect(input.value).toBe('1,234.50');
    expect(changes).toEqual([123450]);
  });

  it('replaces the selection and refuses a paste that breaks the limits', async () => {
    const { input, changes, user } = renderMoney({ initial: 999900 });
    await user.click(input);
    input.setSelectionRange(0, input.value.length);
    await user.paste('USD 12.5');
    expect(input.value).toBe('12.5');
    expect(changes).toEqual([1250]);
    await user.paste('7.25');
    expect(input.value).toBe('12.5');
    expect(changes).toEqual([1250]);
  });
});

describe('MoneyInput keys and bounds', () => {
  it('steps by a major unit, ten with Shift or the Page keys, and by the screen’s step', async () => {
    const { input, changes, user } = renderMoney({ initial: 5000 });
    await user.click(input);
    await user.keyboard('{ArrowUp}');
    expect(changes.at(-1)).toBe(5100);
    await user.keyboard('{Shift>}{ArrowUp}{/Shift}');
    expect(changes.at(-1)).toBe(6100);
    await user.keyboard('{PageDown}{ArrowDown}');
    expect(changes.at(-1)).toBe(5000);
    expect(input.value).toBe('50.00');
  });

  it('clamps a step at the maximum, shakes and announces the bound', async () => {
    const { input, changes, user, faint } = renderMoney({ initial: 950, max: 1000 });
    await user.click(input);
    await user.keyboard('{ArrowUp}');
    expect(changes.at(-1)).toBe(1000);
    expect(screen.getByRole('status').textContent).toBe(`Maximum is ${FSI}USD 10.00${PDI}`);
    expect(input.closest('.field-shake')).not.toBeNull();
    expect(faint()).toBe('');
  });

  it('refuses typing past the maximum with the announcement, and hints the bounds', async () => {
    const { input, changes, user } = renderMoney({ min: 500, max: 1000 });
    expect(screen.getByText(`${FSI}USD 5.00${PDI} to ${FSI}USD 10.00${PDI}`)).toBeTruthy();
    await user.type(input, '105');
    expect(input.value).toBe('10');
    expect(changes.at(-1)).toBe(1000);
    expect(screen.getByRole('status').textContent).toBe(`Maximum is ${FSI}USD 10.00${PDI}`);
  });

  it('says the minimum after the field is left below it', async () => {
    const { input, user } = renderMoney({ min: 500 });
    expect(screen.getByText(`At least ${FSI}USD 5.00${PDI}`)).toBeTruthy();
    await user.type(input, '2');
    expect(screen.queryByText(`The minimum is ${FSI}USD 5.00${PDI}`)).toBeNull();
    await user.tab();
    expect(screen.getByText(`The minimum is ${FSI}USD 5.00${PDI}`)).toBeTruthy();
    expect(input.getAttribute('aria-invalid')).toBe('true');
    await user.keyboard('{Shift>}{Tab}{/Shift}{ArrowDown}');
    expect(input.value).toBe('5.00');
    expect(screen.getByRole('status').textContent).toBe(`Minimum is ${FSI}USD 5.00${PDI}`);
  });

  it('hints a lone maximum in Arabic', () => {
    renderMoney({ max: 150000 }, 'ar');
    expect(screen.getByText(/^حتى /).textContent).toContain('1,500.00');
  });
});

describe('MoneyInput for screen readers and currencies', () => {
  it('refuses a value that is not a safe integer', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => renderMoney({ initial: 12.5 })).toThrow('amountMinor must be a safe integer, got 12.5');
  });

  it('is a spin button with the major-unit value and its money text', () => {
    const { input } = renderMoney({ initial: 123450, min: 100 });
    expect(input.getAttribute('aria-valuenow')).toBe('1234.5');
    expect(input.getAttribute('aria-valuetext')).toBe('USD 1,234.50');
    expect(input.getAttribute('aria-valuemin')).toBe('1');
    expect(input.closest('[dir]')?.getAttribute('dir')).toBe('ltr');
  });

  it.each([
    ['en', '$', 'before'],
    ['ar', 'US$', 'after'],
  ] as const)('shows the narrow symbol in %s (%s, %s the number) when currencies are offered', (locale, symbol, side) => {
    const { input } = renderMoney({ showCurrency: true }, locale);
    const shown = screen.getByText(symbol);
    const follows = input.compareDocumentPosition(shown) & Node.DOCUMENT_POSITION_FOLLOWING;
    expect(Boolean(follows)).toBe(side === 'after');
  });
});
