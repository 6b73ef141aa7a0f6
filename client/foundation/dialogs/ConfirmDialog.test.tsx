import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../i18n/I18nProvider';
import type { Language } from '../i18n/languages';
import { ConfirmDialog, type ConfirmDialogProps } from './ConfirmDialog';

function renderDialog(props: Partial<ConfirmDialogProps> = {}, locale: Language = 'en') {
  const onConfirm = vi.fn();
  const onCancel = vi.fn();
  render(
    <I18nProvider locale={locale}>
      <ConfirmDialog open title="Delete this note?" body="It cannot be brought back." confirmLabel="Delete" onConfirm={onConfirm} onCancel={onCancel} {...props} />
    </I18nProvider>,
  );
  return { onConfirm, onCancel, dialog: screen.getByRole('alertdialog', { name: 'Delete this note?' }) };
}

describe('confirm dialog', () => {
  it('starts with the focus on cancel, so Enter does not confirm by accident', async () => {
    const { onConfirm, onCancel } = renderDialog();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Cancel' }));
    await userEvent.keyboard('{Enter}');
    expect(onConfirm).not.toHaveBeenCalled();
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it.each([
    { busy: false, cancels: 1 },
    { busy: true, cancels: 0 },
  ])('Escape cancels only while no action runs (busy: $busy)', async ({ busy, cancels }) => {
    const { onCancel } = renderDialog({ busy });
    await userEvent.keyboard('{Escape}');
    expect(onCancel).toHaveBeenCalledTimes(cancels);
    for (const button of screen.getAllByRole('button')) expect((button as HTMLButtonElement).disabled).toBe(busy);
  });

  it('announces why the action failed and keeps asking', async () => {
    const { dialog, onConfirm, onCancel } = renderDialog({ error: 'The note was changed by someone else.' });
    expect(screen.getByRole('alert').textContent).toBe('The note was changed by someone else.');
    await userEvent.click(screen.getByRole('button', { name: 'Delete' }));
    expect(onConfirm).toHaveBeenCalledTimes(1);
    expect(onCancel).not.toHaveBeenCalled();
    expect(dialog.isConnected).toBe(true);
  });

  it('reads right to left in Arabic, with the common cancel text', () => {
    const { dialog } = renderDialog({}, 'ar');
    expect(dialog.getAttribute('dir')).toBe('rtl');
    expect(screen.getByRole('button', { name: 'إلغاء' })).toBeTruthy();
  });
});
