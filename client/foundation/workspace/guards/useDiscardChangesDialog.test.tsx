import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import { useDiscardChangesDialog } from './useDiscardChangesDialog';

function Panel({ dirty, close }: { dirty: boolean; close: () => void }) {
  const { requestClose, prompt } = useDiscardChangesDialog(dirty, close);
  return (
    <>
      <button type="button" onClick={requestClose}>
        Close the panel
      </button>
      {prompt}
    </>
  );
}

function renderPanel(dirty: boolean) {
  const close = vi.fn();
  render(
    <I18nProvider locale="en">
      <Panel dirty={dirty} close={close} />
    </I18nProvider>,
  );
  fireEvent.click(screen.getByRole('button', { name: 'Close the panel' }));
  return close;
}

describe('discard-changes dialog', () => {
  it('closes at once when nothing is unsaved', () => {
    expect(renderPanel(false)).toHaveBeenCalledOnce();
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it.each([
    ['Keep editing', 0],
    ['Discard changes', 1],
  ])('asks first when dirty; %s closes the panel %i times', async (answer, closes) => {
    const close = renderPanel(true);
    const prompt = await screen.findByRole('alertdialog', { name: 'Discard changes?' });
    expect(prompt.textContent).toContain('Your changes are not saved. Closing now loses them.');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Keep editing' }));
    expect(close).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole('button', { name: answer }));
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(close).toHaveBeenCalledTimes(closes);
  });

  it('keeps editing on Escape', async () => {
    const close = renderPanel(true);
    fireEvent.keyDown(await screen.findByRole('alertdialog'), { key: 'Escape' });
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(close).not.toHaveBeenCalled();
  });
});
