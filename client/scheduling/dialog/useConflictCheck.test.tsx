import { act, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ClinicService } from '../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../foundation/testing/fakeClinic/renderInClinic';
import type { AppointmentInput } from '../../src/gql/graphql';
import { CONFLICT_CHECK_DELAY_MS, useConflictCheck } from './useConflictCheck';

const booking = (roomId: string): AppointmentInput => ({
  branchId: 'branch-a',
  doctorId: 'doctor-1',
  roomId,
  startsAt: '2026-12-21T06:00:00.000Z',
  endsAt: '2026-12-21T06:30:00.000Z',
});

/** Changes the booking the probe checks, as typing in the dialog would. */
let type: (input: AppointmentInput | null) => void = () => undefined;

function Probe({ first }: { first: AppointmentInput }) {
  const [input, setInput] = useState<AppointmentInput | null>(first);
  type = setInput;
  const { conflicts } = useConflictCheck(input, 'visit-1');
  return <p>{conflicts.map((conflict) => conflict.kind).join(',') || 'none'}</p>;
}

afterEach(() => vi.useRealTimers());

describe('the conflict check while typing', () => {
  it('asks once typing pauses, and shows only the answer for the booking as it now stands', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const service = new ClinicService({
      appointmentConflicts: ({ input }: { input: AppointmentInput }) =>
        input.roomId === 'room-1' ? [{ kind: 'ROOM_OVERLAP', appointmentId: 'other', from: input.startsAt, to: input.endsAt }] : [],
    });
    const asked = () => service.requestsOf('AppointmentConflicts').map((request) => (request.variables['input'] as AppointmentInput).roomId);
    const release = service.hold('AppointmentConflicts');
    renderInClinic(service, <Probe first={booking('room-1')} />);
    await act(() => vi.advanceTimersByTimeAsync(CONFLICT_CHECK_DELAY_MS - 1));
    expect(asked()).toEqual([]);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(asked()).toEqual(['room-1']);
    expect(service.requestsOf('AppointmentConflicts')[0]!.variables['appointmentId']).toBe('visit-1');

    // The room changes before the first answer lands: that answer no longer counts.
    act(() => type(booking('room-2')));
    release();
    await act(() => vi.advanceTimersByTimeAsync(10));
    expect(screen.getByText('none')).toBeTruthy();
    await act(() => vi.advanceTimersByTimeAsync(CONFLICT_CHECK_DELAY_MS));
    expect(asked()).toEqual(['room-1', 'room-2']);

    act(() => type(booking('room-1')));
    await act(() => vi.advanceTimersByTimeAsync(CONFLICT_CHECK_DELAY_MS + 10));
    expect(screen.getByText('ROOM_OVERLAP')).toBeTruthy();
    act(() => type(null));
    expect(screen.getByText('none')).toBeTruthy();
  });
});
