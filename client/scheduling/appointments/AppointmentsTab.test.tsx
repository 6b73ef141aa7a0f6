import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { addModuleTexts } from '../../foundation/i18n/catalogues';
import { ClinicService } from '../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../foundation/testing/fakeClinic/renderInClinic';
import { fakeMe } from '../../foundation/testing/fakeMe';
import { branchCalendar, calendarDoctor } from '../calendar/testing/calendarClinic';
import { appointmentDialog } from '../dialogStore/appointmentDialogStore';
import schedulingTexts from '../texts';
import { AppointmentDialogHost } from '../dialog/AppointmentDialogHost';
import { AppointmentsTab } from './AppointmentsTab';

addModuleTexts(schedulingTexts);

const VISIT = {
  __typename: 'Appointment',
  id: 'visit-1',
  status: 'CONFIRMED',
  startsAt: '2026-12-21T06:00:00.000Z',
  endsAt: '2026-12-21T06:30:00.000Z',
  doctor: { __typename: 'StaffMember', id: 'doctor-1', name: 'Dr Huda' },
  room: null,
  type: null,
};

function showTab(patientDisabled: boolean) {
  const service = new ClinicService({
    appointments: () => ({ __typename: 'AppointmentPage', items: [VISIT], total: 1, page: 1, pageSize: 20 }),
    branchCalendar: () => branchCalendar({ doctors: [calendarDoctor('doctor-1', 'Dr Huda', 30)] }),
    companyLists: () => [],
    customFields: () => [],
    companySettings: () => ({ initialAppointmentStatus: 'PLANNED', allowDelete: true, smsOnAppointment: false, askBeforeSms: false }),
    hasSmsCredits: () => true,
    appointmentConflicts: () => [],
  });
  const page = (
    <>
      <AppointmentsTab patientId="patient-1" patientDisabled={patientDisabled} />
      <AppointmentDialogHost />
    </>
  );
  renderInClinic(service, page, {
    me: fakeMe({ permissions: ['VIEW_APPOINTMENTS', 'ADD_APPOINTMENTS'] }),
  });
  return { reads: () => service.requestsOf('PatientAppointments').map((request) => request.variables) };
}

afterEach(() => appointmentDialog.close());

describe('the record’s Appointments tab', () => {
  it('books for the patient and reads the list again once the dialog closes', async () => {
    const { reads } = showTab(false);
    expect(await screen.findByText('Dr Huda')).toBeTruthy();
    expect(screen.getByText('Confirmed')).toBeTruthy();
    expect(reads()).toEqual([expect.objectContaining({ filter: expect.objectContaining({ patientId: 'patient-1' }), page: { page: 1, pageSize: 20 } })]);
    await userEvent.click(screen.getByRole('button', { name: 'Book' }));
    expect(appointmentDialog.state.init).toEqual({ patientId: 'patient-1' });
    await userEvent.click(await screen.findByRole('button', { name: 'Cancel' }));
    await waitFor(() => expect(reads()).toHaveLength(2));
  });

  it('opens a visit in the dialog, and offers no booking for a disabled patient', async () => {
    showTab(true);
    await userEvent.click(await screen.findByRole('button', { name: /2026/ }));
    expect(appointmentDialog.state.init).toEqual({ appointmentId: 'visit-1' });
    expect(screen.queryByRole('button', { name: 'Book' })).toBeNull();
  });
});
