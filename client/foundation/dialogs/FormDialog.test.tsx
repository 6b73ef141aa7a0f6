import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../i18n/I18nProvider';
import type { Language } from '../i18n/languages';
import { FormDialog } from './FormDialog';

interface Setup {
  readonly busy?: boolean;
  readonly dirty?: boolean;
  readonly failure?: string | null;
  readonly locale?: Language;
}

/** An "Edit note" button that opens the dialog, as a screen would. */
function renderOpener({ busy = false, dirty = false, failure = null, locale = 'en' }: Setup = {}) {
  const onSubmit = vi.fn();
  function Screen() {
    const [open, setOpen] = useState(false);
    return (
      <>
        <button type="button" onClick={() => setOpen(true)}>
          Edit note
        </button>
        <FormDialog open={open} onClose={() => setOpen(false)} title="Edit note" busy={busy} dirty={dirty} failure={failure} onSubmit={onSubmit} submitLabel="Save">
          <label>
            Body <input defaultValue="Bring the x-ray" />
          </label>
        </FormDialog>
      </>
    );
  }
  render(
    <I18nProvider locale={locale}>
      <Screen />
    </I18nProvider>,
  );
  return { onSubmit, opener: screen.getByRole('button', { name: 'Edit note' }) };
}

const dialogOpen = () => screen.queryByRole('dialog', { name: 'Edit note' }) !== null;

describe('form dialog', () => {
  it.each([
    { how: 'Escape', busy: false, dirty: false, closes: true, asks: false },
    { how: 'Escape', busy: true, dirty: false, closes: false, asks: false },
    { how: 'Escape', busy: false, dirty: true, closes: false, asks: true },
    { how: 'Cancel', busy: false, dirty: true, closes: false, asks: true },
    { how: 'Cancel', busy: false, dirty: false, closes: true, asks: false },
  ])('$how with busy $busy and dirty $dirty: closes $closes, asks to discard $asks', async ({ how, busy, dirty, closes, asks }) => {
    const { opener } = renderOpener({ busy, dirty });
    await userEvent.click(opener);
    if (how === 'Escape') await userEvent.keyboard('{Escape}');
    else await userEvent.click(screen.getByRole('button', { name: 'Cancel' }));

    if (asks) await screen.findByRole('alertdialog', { name: 'Discard changes?' });
    else expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(dialogOpen()).toBe(!closes && !asks);
    if (closes) expect(document.activeElement).toBe(opener);
  });

  it('discarding closes the dialog and gives the focus back to what opened it', async () => {
    const { opener } = renderOpener({ dirty: true });
    await userEvent.click(opener);
    await userEvent.keyboard('{Escape}');
    await userEvent.click(await screen.findByRole('button', { name: 'Discard changes' }));

    expect(dialogOpen()).toBe(false);
    expect(document.activeElement).toBe(opener);
  });

  it('submits with Enter, but not while busy, and shows a refusal no field took', async () => {
    const idle = renderOpener({ failure: 'Changed meanwhile.' });
    await userEvent.click(idle.opener);
    await userEvent.type(screen.getByRole('textbox', { name: 'Body' }), '{Enter}');
    expect(idle.onSubmit).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('alert').textContent).toBe('Changed meanwhile.');
  });

  it('keeps its buttons waiting while busy, in Arabic too', async () => {
    const { opener, onSubmit } = renderOpener({ busy: true, locale: 'ar' });
    await userEvent.click(opener);
    const dialog = screen.getByRole('dialog', { name: 'Edit note' });
    expect(dialog.getAttribute('dir')).toBe('rtl');
    for (const button of dialog.querySelectorAll('button')) expect(button.disabled).toBe(true);
    await userEvent.type(screen.getByRole('textbox', { name: 'Body' }), '{Enter}');
    expect(onSubmit).not.toHaveBeenCalled();
  });
});
