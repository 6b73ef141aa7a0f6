import { act, fireEvent, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Language } from '../../i18n/languages';
import { renderControlled } from '../../testing/renderControlled';
import { NumberField, type NumberFieldProps } from './NumberField';
import { PercentField } from './PercentField';
import { QuantityField } from './QuantityField';

type Props = Omit<NumberFieldProps, 'value' | 'onChange' | 'label'> & { initial?: number | null; label?: string };

function renderField(props: Props = {}, locale: Language = 'en', Field: typeof NumberField = NumberField) {
  const { changes } = renderControlled<number | null>(
    props.initial ?? null,
    (value, onChange) => <Field label="Count" {...props} value={value} onChange={onChange} />,
    { locale },
  );
  return { input: screen.getByRole('spinbutton'), changes };
}

afterEach(() => {
  vi.useRealTimers();
});

describe('NumberField typing', () => {
  it.each(['en', 'ar'] as const)('reads Arabic-Indic digits and the Arabic decimal separator (%s)', async (locale) => {
    const user = userEvent.setup();
    const { input, changes } = renderField({ step: 0.5, max: 5000 }, locale);
    await user.type(input, '١٬٢٣٤\u066b٥');
    expect(input).toHaveProperty('value', '1,234.5');
    // On the grid and inside the bounds: it takes effect while typing.
    expect(changes.at(-1)).toBe(1234.5);
    await user.tab();
    expect(input).toHaveProperty('value', '1,234.5');
  });

  it('drops the decimal mark where the field has no fraction digits, and the minus where it cannot go below 0', async () => {
    const user = userEvent.setup();
    const { input } = renderField();
    await user.type(input, '-1.5x');
    expect(input).toHaveProperty('value', '15');
  });

  it('snaps to the grid from the minimum and clamps when the value is committed', async () => {
    const user = userEvent.setup();
    const { input, changes } = renderField({ min: 1, step: 5, max: 100 });
    await user.type(input, '8');
    expect(changes).toEqual([]);
    await user.tab();
    expect(changes).toEqual([6]);
    expect(input).toHaveProperty('value', '6');

    await user.clear(input);
    await user.type(input, '250{Enter}');
    expect(changes.at(-1)).toBe(100);
    expect(input).toHaveProperty('value', '100');
    expect(screen.getByRole('status').textContent).toBe('100, maximum');
    expect(screen.getByText('Max \u2068100\u2069')).toBeTruthy();
  });

  it('clears on blank text, keeps the value on unreadable text, and restores it on Escape', async () => {
    const user = userEvent.setup();
    const { input, changes } = renderField({ min: -10, initial: 4 });
    await user.clear(input);
    await user.type(input, '-');
    await user.tab();
    expect(changes).toEqual([]);
    expect(input).toHaveProperty('value', '4');

    await user.clear(input);
    await user.type(input, '7');
    expect(changes).toEqual([7]);
    await user.keyboard('{Escape}');
    expect(changes).toEqual([7, 4]);
    expect(input).toHaveProperty('value', '4');

    await user.clear(input);
    await user.tab();
    expect(changes).toEqual([7, 4, null]);
    expect(input).toHaveProperty('value', '');
  });

  it('shows the minimum hint once typing pauses below it, and the maximum hint at once', () => {
    vi.useFakeTimers();
    const { input } = renderField({ min: 10, max: 50 });
    fireEvent.change(input, { target: { value: '4' } });
    expect(screen.queryByText('Min \u206810\u2069')).toBeNull();
    act(() => vi.advanceTimersByTime(700));
    expect(screen.getByText('Min \u206810\u2069')).toBeTruthy();
    expect(input.getAttribute('aria-invalid')).toBe('true');
    fireEvent.change(input, { target: { value: '45' } });
    expect(screen.queryByText('Min \u206810\u2069')).toBeNull();
    fireEvent.change(input, { target: { value: '451' } });
    expect(screen.getByText('Max \u206850\u2069')).toBeTruthy();
  });
});

describe('NumberField keys and buttons', () => {
  it('steps with arrows, Shift, Page keys, Home and End', async () => {
    const user = userEvent.setup();
    const { input, changes } = renderField({ step: 2, min: 0, max: 40, initial: 3 });
    input.focus();
    await user.keyboard('{ArrowUp}');
    expect(changes.at(-1)).toBe(4);
    await user.keyboard('{Shift>}{ArrowUp}{/Shift}');
    expect(changes.at(-1)).toBe(24);
    await user.keyboard('{PageDown}');
    expect(changes.at(-1)).toBe(4);
    await user.keyboard('{End}');
    expect(changes.at(-1)).toBe(40);
    await user.keyboard('{PageUp}');
    expect(changes.at(-1)).toBe(40);
    expect(screen.getByRole('status').textContent).toBe('40, maximum');
    await user.keyboard('{Home}');
    expect(changes.at(-1)).toBe(0);
  });

  it('selects the text on Enter when the field is not being edited', async () => {
    const user = userEvent.setup();
    const { input } = renderField({ initial: 1234 });
    await user.click(input);
    await user.keyboard('{Enter}');
    expect([(input as HTMLInputElement).selectionStart, (input as HTMLInputElement).selectionEnd]).toEqual([0, 5]);
  });

  it('leaves End alone when no maximum is set', async () => {
    const user = userEvent.setup();
    const { input, changes } = renderField({ initial: 3 });
    input.focus();
    await user.keyboard('{End}');
    expect(changes).toEqual([]);
  });

  it('steps from what is being typed', async () => {
    const user = userEvent.setup();
    const { input, changes } = renderField({ step: 5, max: 100 });
    await user.type(input, '12{ArrowDown}');
    expect(changes.at(-1)).toBe(10);
    expect(input).toHaveProperty('value', '10');
  });

  it('repeats a held key, ignores the key’s own auto-repeat and stops on release', () => {
    vi.useFakeTimers();
    const { input, changes } = renderField({ max: 1000 });
    fireEvent.keyDown(input, { key: 'ArrowUp' });
    expect(changes).toEqual([0]);
    fireEvent.keyDown(input, { key: 'ArrowUp', repeat: true });
    expect(changes).toEqual([0]);
    act(() => vi.advanceTimersByTime(399));
    expect(changes).toEqual([0]);
    act(() => vi.advanceTimersByTime(1));
    expect(changes).toEqual([0, 1]);
    act(() => vi.advanceTimersByTime(1000));
    const held = changes.length;
    expect(held).toBeGreaterThan(5);
    fireEvent.keyUp(input, { key: 'ArrowUp' });
    act(() => vi.advanceTimersByTime(1000));
    expect(changes).toHaveLength(held);
  });

  it('names the step buttons after the label and disables them at the bounds', async () => {
    const user = userEvent.setup();
    const { changes } = renderField({ label: 'Chairs', min: 0, max: 2, initial: 1 });
    const up = screen.getByRole('button', { name: 'Increase \u2068Chairs\u2069' });
    const down = screen.getByRole('button', { name: 'Decrease \u2068Chairs\u2069' });
    await user.pointer({ keys: '[MouseLeft]', target: up });
    expect(changes).toEqual([2]);
    expect(up).toHaveProperty('disabled', true);
    expect(down).toHaveProperty('disabled', false);
  });

  it('changes the value by a step for every 6 px the label is dragged', () => {
    const { changes } = renderField({ scrub: true, initial: 10, max: 100 });
    const label = screen.getByText('Count');
    fireEvent.pointerDown(label, { button: 0, clientX: 100, pointerId: 1 });
    fireEvent.pointerMove(label, { clientX: 102, pointerId: 1 });
    expect(changes).toEqual([]);
    fireEvent.pointerMove(label, { clientX: 113, pointerId: 1 });
    expect(changes).toEqual([12]);
    fireEvent.pointerMove(label, { clientX: 94, pointerId: 1 });
    expect(changes).toEqual([12, 9]);
    fireEvent.pointerUp(label, { pointerId: 1 });
    fireEvent.pointerMove(label, { clientX: 200, pointerId: 1 });
    expect(changes).toEqual([12, 9]);
  });
});

describe('NumberField for screen readers and in Arabic', () => {
  it('is a spin button with its value, text with prefix and suffix, and the bounds that are set', () => {
    const { input } = renderField({ initial: 1234.5, step: 0.5, prefix: '×', suffix: ' mm' });
    expect(input.getAttribute('aria-valuenow')).toBe('1234.5');
    expect(input.getAttribute('aria-valuetext')).toBe('×1,234.5 mm');
    expect(input.getAttribute('aria-valuemin')).toBe('0');
    expect(input.hasAttribute('aria-valuemax')).toBe(false);
  });

  it('speaks and hints in Arabic with Latin digits, laid out left to right', async () => {
    const user = userEvent.setup();
    const { input } = renderField({ label: 'الكمية', max: 2500 }, 'ar');
    expect(input.closest('[dir]')?.getAttribute('dir')).toBe('ltr');
    expect(screen.getByRole('button', { name: 'زيادة \u2068الكمية\u2069' })).toBeTruthy();
    await user.type(input, '٣٠٠٠{Enter}');
    expect(input).toHaveProperty('value', '2,500');
    expect(screen.getByRole('status').textContent).toBe('2,500, الحد الأقصى');
  });
});

describe('percent and quantity fields', () => {
  it('keeps a percent to four decimals between 0 and 100 with a % suffix', async () => {
    const user = userEvent.setup();
    const { input, changes } = renderField({}, 'en', PercentField);
    await user.type(input, '12.34567');
    await user.tab();
    expect(changes.at(-1)).toBe(12.3457);
    expect(input.getAttribute('aria-valuetext')).toBe('12.3457%');
    await user.clear(input);
    await user.type(input, '12.5{Enter}');
    expect(input).toHaveProperty('value', '12.5');
    await user.keyboard('{PageUp}');
    expect(changes.at(-1)).toBe(13.5);
    await user.clear(input);
    await user.type(input, '101{Enter}');
    expect(changes.at(-1)).toBe(100);
  });

  it('keeps a quantity a whole number of at least 1', async () => {
    const user = userEvent.setup();
    const { input, changes } = renderField({}, 'en', QuantityField);
    await user.type(input, '2.5');
    expect(input).toHaveProperty('value', '25');
    await user.clear(input);
    await user.type(input, '0{Enter}');
    expect(changes.at(-1)).toBe(1);
  });
});
