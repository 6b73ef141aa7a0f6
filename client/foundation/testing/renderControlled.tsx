import { render, type RenderResult } from '@testing-library/react';
import { useState, type ReactElement, type ReactNode } from 'react';
import { I18nProvider } from '../i18n/I18nProvider';
import type { Language } from '../i18n/languages';

export interface ControlledOptions {
  readonly locale?: Language;
  /** Rendered after the field, e.g. something to move the focus to. */
  readonly sibling?: ReactNode;
}

/**
 * Renders a controlled field the way a screen holds it: its value in state, every change recorded in `changes`.
 */
export function renderControlled<T>(
  initial: T,
  field: (value: T, onChange: (next: T) => void) => ReactElement,
  { locale = 'en', sibling }: ControlledOptions = {},
): RenderResult & { changes: T[] } {
  const changes: T[] = [];
  function Harness() {
    const [value, setValue] = useState<T>(initial);
    return field(value, (next) => {
      changes.push(next);
      setValue(next);
    });
  }
  const result = render(
    <I18nProvider locale={locale}>
      <Harness />
      {sibling}
    </I18nProvider>,
  );
  return { ...result, changes };
}
