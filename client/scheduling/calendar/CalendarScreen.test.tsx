import { act, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeMe } from '../../foundation/testing/fakeMe';
import { appointmentDialog } from '../dialogStore/appointmentDialogStore';
import { appointment, branchCalendar, calendarDoctor, renderCalendarAt, room } from './testing/calendarClinic';

// 2026-12-13 is a Sunday; Baghdad is three hours ahead of UTC.
const calendar = branchCalendar({
  openingHours: { 0: [{ open: '09:00', close: '11:00' }] },
  rooms: [room('r2', 'غرفة 2', 2), room('r1', 'غرفة 1', 1)],
  doctors: [calendarDoctor('doctor-1', 'د. هدى', 30)],
});
const appointments = [
  appointment('visit-a', {
    startsAt: '2026-12-13T06:30:00.000Z',
    endsAt: '2026-12-13T07:00:00.000Z',
    roomId: 'r1',
    room: { __typename: 'Room', id: 'r1', name: 'غرفة 1' },
    allowedNextStatuses: ['CONFIRMED', 'CHECKEDIN', 'CANCELED'],
    patientId: 'p1',
    patient: { __typename: 'AppointmentPatient', id: 'p1', displayName: 'زينب علي', firstName: 'زينب', lastName: 'علي', firstNameEn: null, lastNameEn: null, fileNumber: 7 },
  }),
  appointment('visit-b', { startsAt: '2026-12-13T07:00:00.000Z', endsAt: '2026-12-13T07:30:00.000Z', roomId: 'r2', room: { __typename: 'Room', id: 'r2', name: 'غرفة 2' } }),
];
const desk = fakeMe({ permissions: ['VIEW_APPOINTMENTS', 'ADD_APPOINTMENTS', 'EDIT_APPOINTMENTS', 'EDIT_APPOINTMENT_STATUS'] });

let releaseHost: (() => void) | null = null;
afterEach(() => {
  releaseHost?.();
  releaseHost = null;
  appointmentDialog.close();
  localStorage.clear();
});

const focused = () => (document.activeElement as HTMLElement | null)?.dataset.gridKey;

describe('the calendar grid by keyboard', { timeout: 30_000 }, () => {
  it('walks slots and blocks in Arabic with mirrored arrows, books with N and opens a block’s actions with Shift F10', async () => {
    releaseHost = appointmentDialog.host();
    const { container, sent } = renderCalendarAt('/calendar?date=2026-12-13', 'ar', { me: desk, calendar, appointments });
    await screen.findByRole('group', { name: 'غرفة 1' }, { timeout: 15_000 });
    expect(screen.getAllByRole('group').map((group) => group.getAttribute('aria-label'))).toEqual(expect.arrayContaining(['غرفة 1', 'غرفة 2']));

    // One tab stop: the top-most item of the first column.
    const stops = container.querySelectorAll<HTMLElement>('[data-grid-key][tabindex="0"]');
    expect([...stops].map((stop) => stop.dataset.gridKey)).toEqual(['room:r1@540']);
    stops[0]!.focus();

    await userEvent.keyboard('{ArrowDown}');
    expect(focused()).toBe('visit-a');
    // Right to left: Left goes on to the next room, to the item that starts by 09:30 there.
    await userEvent.keyboard('{ArrowLeft}');
    expect(focused()).toBe('room:r2@570');
    await userEvent.keyboard('{ArrowDown}');
    expect(focused()).toBe('visit-b');
    await userEvent.keyboard('{ArrowRight}');
    expect(focused()).toBe('room:r1@600');
    await userEvent.keyboard('{ArrowUp}');
    expect(focused()).toBe('room:r1@570');
    await userEvent.keyboard('{ArrowUp}');
    expect(focused()).toBe('visit-a');
    expect(container.querySelectorAll('[data-grid-key][tabindex="0"]')).toHaveLength(1);

    // N books at the block's time in its room, for the one doctor working then, for that doctor's usual length.
    await userEvent.keyboard('n');
    expect(appointmentDialog.state.isOpen).toBe(true);
    expect(appointmentDialog.state.init).toEqual({
      startsAt: '2026-12-13T06:30:00.000Z',
      endsAt: '2026-12-13T07:00:00.000Z',
      roomId: 'r1',
      doctorId: 'doctor-1',
    });
    // The dialog N opened is closed again before the block's actions.
    act(() => appointmentDialog.close());

    // Shift F10 opens the block's actions: the statuses it may move to.
    await userEvent.keyboard('{Shift>}{F10}{/Shift}');
    const menu = await screen.findByRole('menu');
    const choices = screen.getAllByRole('menuitem').map((item) => item.textContent);
    expect(choices).toEqual(['مؤكد', 'حضر', 'ملغى']);
    expect(menu.textContent).toContain('زينب علي');
    await userEvent.click(screen.getByRole('menuitem', { name: 'مؤكد' }));
    await waitFor(() => expect(sent.filter((request) => request.operationName === 'SetAppointmentStatus').map((request) => request.variables)).toEqual([
      { id: 'visit-a', status: 'CONFIRMED' },
    ]));
    await screen.findByText((text) => text.includes('تغيّرت الحالة إلى'));
  });
});
