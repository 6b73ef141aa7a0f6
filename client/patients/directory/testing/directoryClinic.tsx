import { createMemoryHistory } from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { App, createAppRouter } from '../../../app/testing/loadedApp';
import { createServices } from '../../../foundation/app/services';
import type { Language } from '../../../foundation/i18n/languages';
import { FakeWebSocket } from '../../../foundation/live/testing/fakeWebSocket';
import { fakeClinicPlatform, type FakeClinicOptions } from '../../../foundation/testing/renderApp';

// The whole application over the fake clinic service, which here also answers the directory's queries.

export interface SentQuery {
  readonly operationName: string;
  readonly variables: Record<string, unknown>;
}

/** A page of patients, or a GraphQL error code. */
export type ListAnswer = { readonly items: readonly object[]; readonly total: number } | { readonly code: string };

export interface DirectoryClinicOptions extends FakeClinicOptions {
  /** Answers `Patients` from its variables; an empty list by default. */
  readonly patients?: (variables: Record<string, unknown>) => ListAnswer;
  readonly tags?: readonly { id: string; name: string; color: string }[];
  /** Answers the directory's own mutations (approve, reject): the data field's value, or a GraphQL error code. */
  readonly mutate?: (operationName: string, variables: Record<string, unknown>) => unknown;
  readonly allowDelete?: boolean;
}

const QUERIES = new Set(['Patients', 'PatientQuickCounts', 'PatientTagOptions', 'PatientToolsSettings']);
const MUTATIONS: Readonly<Record<string, string>> = { ConfirmPatient: 'confirmPatient', RejectPatient: 'rejectPatient' };

function page(answer: ListAnswer, variables: Record<string, unknown>): unknown {
  if ('code' in answer) return { errors: [{ message: 'failed', extensions: { code: answer.code } }] };
  const paging = (variables.page ?? { page: 1, pageSize: 25 }) as { page: number; pageSize: number };
  return { data: { patients: { __typename: 'PatientPage', items: answer.items, total: answer.total, ...paging } } };
}

function mutationAnswer(field: string, answer: unknown): unknown {
  if (typeof answer === 'object' && answer !== null && 'code' in answer) {
    return { errors: [{ message: 'refused', extensions: { code: (answer as { code: string }).code } }] };
  }
  return { data: { [field]: answer } };
}

function count(total: number) {
  return { __typename: 'PatientPage', total };
}

/** Renders the application at an address; `sent` records every directory query the page sent. */
export function renderDirectoryAt(
  path: string,
  locale: Language = 'en',
  { patients = () => ({ items: [], total: 0 }), tags = [], mutate = () => ({ code: 'INTERNAL' }), allowDelete = true, ...options }: DirectoryClinicOptions = {},
) {
  const sent: SentQuery[] = [];
  const base = fakeClinicPlatform(options);
  const platform = {
    ...base,
    fetch: async (url: string, init?: RequestInit) => {
      const request = JSON.parse(String(init?.body)) as { operationName?: string; variables?: Record<string, unknown> };
      const name = request.operationName ?? '';
      const field = MUTATIONS[name];
      if (!QUERIES.has(name) && field === undefined) return base.fetch(url, init);
      const variables = request.variables ?? {};
      sent.push({ operationName: name, variables });
      const body = field === undefined ? queryAnswer(name, variables) : mutationAnswer(field, mutate(name, variables));
      return new Response(JSON.stringify(body), { headers: { 'content-type': 'application/json' } });
    },
  };
  function queryAnswer(name: string, variables: Record<string, unknown>): unknown {
    switch (name) {
      case 'Patients':
        return page(patients(variables), variables);
      case 'PatientTagOptions':
        return { data: { patientTags: tags.map((tag) => ({ __typename: 'PatientTag', ...tag })) } };
      case 'PatientToolsSettings':
        return { data: { companySettings: { __typename: 'CompanySettings', allowDelete } } };
      default:
        return { data: { newThisMonth: count(3), birthdaysToday: count(1), recallsThisWeek: count(4), pending: count(2) } };
    }
  }
  const services = createServices({ platform, webSocket: FakeWebSocket });
  const router = createAppRouter(services, createMemoryHistory({ initialEntries: [path] }));
  render(<App services={services} router={router} locale={locale} />);
  return { services, router, sent };
}

/** A patient as the directory's list returns it. */
export function listPatient(id: string, fields: Record<string, unknown> = {}) {
  return {
    __typename: 'Patient',
    id,
    displayName: `Patient ${id}`,
    firstName: null,
    lastName: null,
    firstNameEn: 'Patient',
    lastNameEn: id,
    fileNumber: 10,
    phone1: null,
    gender: null,
    age: null,
    isPending: false,
    isDisabled: false,
    createdAt: '2026-12-01T09:00:00Z',
    dueDate: null,
    dueNote: null,
    lastAppointmentAt: null,
    nextAppointmentAt: null,
    branch: { __typename: 'Branch', id: 'branch-a', name: 'Karrada' },
    practitioner: null,
    tags: [],
    ...fields,
  };
}
