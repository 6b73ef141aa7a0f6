import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { z } from 'zod';
import { ApiError } from '../api/apiError';
import { fieldErrors } from '../api/fieldErrors';
import { FormDialog } from '../dialogs/FormDialog';
import { I18nProvider } from '../i18n/I18nProvider';
import { FieldError } from './FieldError';
import { formFailure, showSaveFailure, type ServerFieldPlacement } from './showSaveFailure';
import { useFieldError } from './useFieldError';
import { useZodForm } from './useZodForm';

const schema = z.object({
  name: z.string().trim().min(1, 'validation.required.name'),
  email: z.string(),
});
type Values = z.input<typeof schema>;

const PLACEMENT: ServerFieldPlacement<Values> = {
  fields: ['name', 'email'],
  rename: { emailAddress: 'email' },
  message: () => 'validation.general.invalid',
};

/** A contact dialog as a module would build it; `answer` is what the server says to each save. */
function ContactDialog({ answer, saved }: { answer: () => ApiError | null; saved: Values[] }) {
  const [open, setOpen] = useState(false);
  const form = useZodForm(schema, { name: 'Layla', email: '' });
  const fieldError = useFieldError(form);
  const save = (values: Values) => {
    const error = answer();
    if (!error) saved.push(values);
    else showSaveFailure(form, { error, text: `Refused: ${error.code}`, fields: fieldErrors(error) }, PLACEMENT);
  };
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Edit contact
      </button>
      <FormDialog
        open={open}
        onClose={() => setOpen(false)}
        title="Contact"
        busy={false}
        dirty={form.formState.isDirty}
        failure={formFailure(form)}
        onSubmit={() => void form.handleSubmit(save)()}
        submitLabel="Save"
      >
        <label>
          Name <input {...form.register('name')} aria-invalid={fieldError('name') ? true : undefined} />
        </label>
        <FieldError text={fieldError('name')} />
        <label>
          Email <input {...form.register('email')} aria-invalid={fieldError('email') ? true : undefined} />
        </label>
        <FieldError text={fieldError('email')} />
      </FormDialog>
    </>
  );
}

async function openDialog(answer: () => ApiError | null = () => null) {
  const saved: Values[] = [];
  render(
    <I18nProvider locale="en">
      <ContactDialog answer={answer} saved={saved} />
    </I18nProvider>,
  );
  await userEvent.click(screen.getByRole('button', { name: 'Edit contact' }));
  return { saved, name: screen.getByRole('textbox', { name: 'Name' }), email: screen.getByRole('textbox', { name: 'Email' }) };
}

const save = () => userEvent.click(screen.getByRole('button', { name: 'Save' }));
const alerts = () => screen.queryAllByRole('alert').map((alert) => alert.textContent);

describe('a form built from a schema', () => {
  it('shows a rule the fields break at the field, focused, sends nothing, and sends the checked values once fixed', async () => {
    const { saved, name } = await openDialog();
    await userEvent.clear(name);
    await save();
    expect(alerts()).toEqual(['Enter a name.']);
    expect(name.getAttribute('aria-invalid')).toBe('true');
    expect(document.activeElement).toBe(name);
    expect(saved).toEqual([]);

    await userEvent.type(name, '  Omar ');
    expect(alerts()).toEqual([]);
    await save();
    await waitFor(() => expect(saved).toEqual([{ name: 'Omar', email: '' }]));
  });

  it.each([
    {
      refusal: 'a field the form shows, by the server’s name for it',
      error: new ApiError('VALIDATION', { fields: ['emailAddress'] }),
      alerts: ['Check this value.'],
      focused: 'email' as const,
    },
    {
      refusal: 'two fields: the first shown takes the focus',
      error: new ApiError('VALIDATION', { fields: ['emailAddress', 'name'] }),
      alerts: ['Check this value.', 'Check this value.'],
      focused: 'name' as const,
    },
    {
      refusal: 'a field the form does not show',
      error: new ApiError('VALIDATION', { field: 'branchId' }),
      alerts: ['Refused: VALIDATION'],
      focused: null,
    },
    { refusal: 'no field at all', error: new ApiError('CONFLICT', { field: 'name' }), alerts: ['Refused: CONFLICT'], focused: null },
  ])('a refused save naming $refusal', async ({ error, alerts: shown, focused }) => {
    let answer: ApiError | null = error;
    const fields = await openDialog(() => answer);
    await save();
    await waitFor(() => expect(alerts()).toEqual(shown));
    expect(document.activeElement).toBe(focused === null ? screen.getByRole('button', { name: 'Save' }) : fields[focused]);
    if (focused !== null) expect(fields[focused].getAttribute('aria-invalid')).toBe('true');

    answer = null;
    await save();
    await waitFor(() => expect(fields.saved).toHaveLength(1));
    expect(alerts()).toEqual([]);
  });

  it.each([
    { change: 'nothing', type: '', asks: false },
    { change: 'the email', type: 'layla@clinic.test', asks: true },
  ])('closing after changing $change asks to discard: $asks', async ({ type, asks }) => {
    const { email } = await openDialog();
    if (type !== '') await userEvent.type(email, type);
    await userEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('alertdialog', { name: 'Discard changes?' }) !== null).toBe(asks);
    // Asking hides the dialog behind the question; not asking closes it.
    expect(screen.queryByRole('dialog', { name: 'Contact' })).toBeNull();
  });
});
