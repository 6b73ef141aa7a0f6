import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { addModuleTexts } from '../../foundation/i18n/catalogues';
import { ClinicService } from '../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../foundation/testing/fakeClinic/renderInClinic';
import schedulingTexts from '../texts';
import { CancelDialog } from './CancelDialog';

addModuleTexts(schedulingTexts);

function open(reasons: { id: string; value: string; order: number }[]) {
  const closed: string[] = [];
  const service = new ClinicService({
    companyLists: () => reasons.map((reason) => ({ ...reason, kind: 'CANCELLATION_REASON', color: null })),
    cancelAppointment: ({ id }: { id: string }) => ({ id, status: 'CANCELED', allowedNextStatuses: [], canceledAt: '2026-12-18T08:00:00Z', cancelReasonText: null, cancelReason: null }),
  });
  renderInClinic(service, <CancelDialog appointmentId="visit-1" onClose={() => closed.push('closed')} />);
  const sent = () => service.requestsOf('CancelAppointment').map((request) => request.variables);
  return { sent, closed };
}

describe('cancelling a visit', () => {
  it('asks for a reason, sends a chosen one alone, and closes once cancelled', async () => {
    const { sent, closed } = open([
      { id: 'late', value: 'Arrived late', order: 2 },
      { id: 'sick', value: 'Patient ill', order: 1 },
    ]);
    const choices = await screen.findAllByRole('radio');
    expect(choices.map((choice) => choice.parentElement?.textContent)).toEqual(['Patient ill', 'Arrived late', 'Or write a reason']);
    await userEvent.click(screen.getByRole('button', { name: 'Cancel appointment' }));
    expect(screen.getByRole('alert').textContent).toBe('Choose or write a reason.');
    await userEvent.type(screen.getByRole('textbox', { name: 'Reason' }), 'ab');
    expect((screen.getByRole('radio', { name: 'Or write a reason' }) as HTMLInputElement).checked).toBe(true);
    await userEvent.click(screen.getByRole('button', { name: 'Cancel appointment' }));
    expect(screen.getByRole('alert').textContent).toBe('Write at least 3 characters.');
    expect(sent()).toEqual([]);
    await userEvent.click(screen.getByRole('radio', { name: 'Arrived late' }));
    await userEvent.click(screen.getByRole('button', { name: 'Cancel appointment' }));
    await waitFor(() => expect(closed).toEqual(['closed']));
    expect(sent()).toEqual([{ id: 'visit-1', reasonId: 'late', idempotencyKey: expect.any(String) }]);
  });

  it('without the clinic’s reasons takes the written one', async () => {
    const { sent, closed } = open([]);
    await userEvent.type(await screen.findByRole('textbox', { name: 'Reason' }), '  Travelling abroad ');
    await userEvent.click(screen.getByRole('button', { name: 'Cancel appointment' }));
    await waitFor(() => expect(closed).toEqual(['closed']));
    expect(sent()).toEqual([{ id: 'visit-1', reasonText: 'Travelling abroad', idempotencyKey: expect.any(String) }]);
  });
});
