import { createMemoryHistory } from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { App, createAppRouter } from '../../../app/testing/loadedApp';
import { createServices } from '../../../foundation/app/services';
import type { Language } from '../../../foundation/i18n/languages';
import { FakeWebSocket } from '../../../foundation/live/testing/fakeWebSocket';
import { fakeClinicPlatform, type FakeClinicOptions } from '../../../foundation/testing/renderApp';

// The whole application over the fake clinic service, which here also keeps a branch calendar and its appointments.

export interface SentRequest {
  readonly operationName: string;
  readonly variables: Record<string, unknown>;
}

export interface CalendarClinicOptions extends FakeClinicOptions {
  readonly calendar: Record<string, unknown>;
  readonly appointments: readonly Record<string, unknown>[];
}

const staff = (id: string, name: string) => ({ __typename: 'StaffMember', id, name, color: null });

/** A branch calendar as the service sends it, in Baghdad, opening hours as given. */
export function branchCalendar(fields: Record<string, unknown> = {}) {
  return {
    __typename: 'BranchCalendar',
    branchId: 'branch-a',
    timeZone: 'Asia/Baghdad',
    slotMinutes: 30,
    firstDayOfWeek: 0,
    openingHours: {},
    breaks: {},
    holidays: [],
    rooms: [],
    doctors: [],
    assistants: [],
    ...fields,
  };
}

export function room(id: string, name: string, order: number) {
  return { __typename: 'Room', id, name, order, color: null, isDisabled: false };
}

export function calendarDoctor(id: string, name: string, defaultAppointmentMinutes: number | null = null) {
  return { __typename: 'CalendarDoctor', user: staff(id, name), workingHours: null, defaultAppointmentMinutes, timeOff: [] };
}

export function appointment(id: string, fields: Record<string, unknown>) {
  return {
    __typename: 'Appointment',
    id,
    branchId: 'branch-a',
    status: 'PLANNED',
    isUrgent: false,
    isOnline: false,
    notifySms: true,
    title: null,
    alertNote: null,
    roomId: null,
    patientId: null,
    checkedInAt: null,
    startedAt: null,
    allowedNextStatuses: [],
    patient: null,
    room: null,
    type: null,
    doctorId: 'doctor-1',
    doctor: staff('doctor-1', 'Dr Huda'),
    ...fields,
  };
}

/** Renders the application at an address; `sent` records every calendar request the page sent. */
export function renderCalendarAt(path: string, locale: Language, { calendar, appointments, ...options }: CalendarClinicOptions) {
  const sent: SentRequest[] = [];
  const base = fakeClinicPlatform(options);
  const answer = (name: string, variables: Record<string, unknown>): unknown => {
    switch (name) {
      case 'BranchCalendar':
        return { data: { branchCalendar: calendar } };
      case 'Appointments':
        return { data: { appointments: { __typename: 'AppointmentPage', items: appointments, total: appointments.length, page: 1, pageSize: 500 } } };
      case 'SetAppointmentStatus': {
        const changed = appointments.find((each) => each.id === variables.id)!;
        return { data: { setAppointmentStatus: { ...changed, status: variables.status, allowedNextStatuses: [], confirmedAt: null, completedAt: null, canceledAt: null } } };
      }
      default:
        return undefined;
    }
  };
  const platform = {
    ...base,
    fetch: async (url: string, init?: RequestInit) => {
      const request = JSON.parse(String(init?.body)) as { operationName?: string; variables?: Record<string, unknown> };
      const body = answer(request.operationName ?? '', request.variables ?? {});
      if (body === undefined) return base.fetch(url, init);
      sent.push({ operationName: request.operationName!, variables: request.variables ?? {} });
      return new Response(JSON.stringify(body), { headers: { 'content-type': 'application/json' } });
    },
  };
  const services = createServices({ platform, webSocket: FakeWebSocket });
  const router = createAppRouter(services, createMemoryHistory({ initialEntries: [path] }));
  const view = render(<App services={services} router={router} locale={locale} />);
  return { services, router, sent, container: view.container };
}
