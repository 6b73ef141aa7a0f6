import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import type { Language } from '../../i18n/languages';
import { renderControlled } from '../../testing/renderControlled';
import { AmountDisplay } from './AmountDisplay';
import { ClinicMoneyField, type ClinicMoneyFieldProps } from './ClinicMoneyField';

const FSI = '\u2068';
const PDI = '\u2069';

type Props = Partial<Omit<ClinicMoneyFieldProps, 'value' | 'onChange'>> & { initial?: string | null };

function renderClinicMoney({ initial = null, ...props }: Props = {}, locale: Language = 'en') {
  const { changes } = renderControlled<string | null>(
    initial,
    (value, onChange) => <ClinicMoneyField label="Fee" currency="USD" {...props} value={value} onChange={onChange} />,
    { locale },
  );
  return { input: screen.getByRole('spinbutton') as HTMLInputElement, changes, user: userEvent.setup() };
}

describe('ClinicMoneyField', () => {
  it.each(['450.50', '9007199254740992', 'abc'])('shows the invalid-amount text for %j until a real amount is typed', async (initial) => {
    const { input, changes, user } = renderClinicMoney({ initial });
    expect(screen.getByText('Enter an amount like 450 or 450.50.')).toBeTruthy();
    expect(input.value).toBe('');
    await user.type(input, '12');
    expect(changes.at(-1)).toBe('1200');
    expect(screen.queryByText('Enter an amount like 450 or 450.50.')).toBeNull();
  });

  it('applies the chosen sign to the amount and never makes zero negative', async () => {
    const { input, changes, user } = renderClinicMoney({ signed: true });
    const group = screen.getByRole('group', { name: 'Increase or decrease' });
    const decrease = screen.getByRole('button', { name: 'Decrease' });
    expect(group.contains(decrease)).toBe(true);
    expect(screen.getByRole('button', { name: 'Increase' }).getAttribute('aria-pressed')).toBe('true');
    await user.type(input, '45');
    await user.click(decrease);
    expect(changes.at(-1)).toBe('-4500');
    expect(decrease.getAttribute('aria-pressed')).toBe('true');
    await user.clear(input);
    await user.type(input, '0');
    expect(changes.at(-1)).toBe('0');
    await user.type(input, '7');
    expect(changes.at(-1)).toBe('-700');
  });

  it('treats a negative amount as invalid where the field has no sign toggle', () => {
    const { input } = renderClinicMoney({ initial: '-500' });
    expect(input.value).toBe('');
    expect(screen.getByText('Enter an amount like 450 or 450.50.')).toBeTruthy();
  });

  it('shows a negative value with the decrease side chosen', () => {
    const { input } = renderClinicMoney({ signed: true, initial: '-12345' });
    expect(input.value).toBe('123.45');
    expect(screen.getByRole('button', { name: 'Decrease' }).getAttribute('aria-pressed')).toBe('true');
  });

  it('checks the minimum once the field has been left', async () => {
    const { input, user } = renderClinicMoney({ min: '500' });
    await user.type(input, '2');
    expect(screen.queryByText(`Enter at least ${FSI}USD 5.00${PDI}.`)).toBeNull();
    await user.tab();
    expect(screen.getByText(`Enter at least ${FSI}USD 5.00${PDI}.`)).toBeTruthy();
    await user.type(input, '{ArrowUp}{ArrowUp}{ArrowUp}');
    expect(screen.queryByText(`Enter at least ${FSI}USD 5.00${PDI}.`)).toBeNull();
  });

  it('speaks Arabic', () => {
    renderClinicMoney({ signed: true, initial: '1.5' }, 'ar');
    expect(screen.getByText('أدخل مبلغًا مثل 450 أو 450.50.')).toBeTruthy();
    expect(screen.getByRole('group', { name: 'زيادة أو إنقاص' })).toBeTruthy();
  });

  it('refuses a minimum that is not an exact count of minor units', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => renderClinicMoney({ min: 12.5 })).toThrow('12.5 is not a whole, exact count of minor units');
  });
});

describe('AmountDisplay', () => {
  function show(amountMinor: string | null | undefined, locale: Language = 'en') {
    const { container } = render(
      <I18nProvider locale={locale}>
        <AmountDisplay amountMinor={amountMinor} currency="USD" />
      </I18nProvider>,
    );
    return container.querySelector('.amount-display');
  }

  it.each([null, undefined])('shows a dash for %s', (missing) => {
    expect(show(missing)?.textContent).toBe('—');
  });

  it.each([
    ['en', '123450', 'USD 1,234.50'],
    ['en', '-5', '-USD 0.05'],
    ['ar', '123450', '1,234.50'],
  ] as const)('in %s shows %s left to right', (locale, minor, text) => {
    const span = show(minor, locale);
    expect(span?.textContent).toContain(text);
    expect(span?.getAttribute('dir')).toBe('ltr');
  });

  it('refuses text that is not a whole count of minor units', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => show('12.5')).toThrow('companyMoney needs an integer count of minor units, got "12.5"');
  });
});
