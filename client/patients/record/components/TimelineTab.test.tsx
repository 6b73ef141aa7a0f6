import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { ClinicService } from '../../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../../foundation/testing/fakeClinic/renderInClinic';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { assembleRegistry, ModuleRegistryContext } from '../../../foundation/shell/modules/registry';
import { appointmentDialog } from '../../../scheduling/public';
import type { PermissionName } from '../../../src/gql/contract';
import { TimelineTab } from './TimelineTab';

// The record's timeline lists the patient's visits; "Open" shows one in the appointment dialog.
const registry = assembleRegistry([{ timelineKinds: [{ kind: 'APPOINTMENT', order: 10, anyOf: ['VIEW_TIMELINE_APPOINTMENT'] }] }]);

let releaseHost = (): void => undefined;
afterEach(() => {
  releaseHost();
  appointmentDialog.close();
});

describe('a visit on the record’s timeline', () => {
  it.each([
    { who: 'a user who sees appointments', permissions: ['VIEW_TIMELINE_APPOINTMENT', 'VIEW_ADMIN_APPOINTMENTS'] as PermissionName[], opens: true },
    { who: 'a user who sees only the timeline', permissions: ['VIEW_TIMELINE_APPOINTMENT'] as PermissionName[], opens: false },
  ])('opens in the appointment dialog for $who', async ({ permissions, opens }) => {
    releaseHost = appointmentDialog.host();
    const entry = { __typename: 'TimelineEntry', kind: 'APPOINTMENT', id: 'visit-1', occurredAt: '2026-12-01T08:00:00.000Z', actor: null, title: 'Check-up', titleAr: null, tooth: null, status: 'COMPLETED', amountMinor: null };
    const service = new ClinicService({ patientTimeline: () => ({ __typename: 'PatientTimelinePage', entries: [entry], nextCursor: null }) });
    renderInClinic(
      service,
      <ModuleRegistryContext.Provider value={registry}>
        <TimelineTab patientId="patient-1" offered={['timeline']} notation="FDI" onOpenTab={() => undefined} />
      </ModuleRegistryContext.Provider>,
      { me: fakeMe({ permissions }) },
    );
    await userEvent.click(await screen.findByRole('button', { expanded: false }));
    const open = screen.queryByRole('button', { name: 'Open' });
    expect(open !== null).toBe(opens);
    if (open) {
      await userEvent.click(open);
      expect(appointmentDialog.state.init).toEqual({ appointmentId: 'visit-1' });
    }
  });
});
