import { createMemoryHistory } from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { App, createAppRouter } from '../../../../app/testing/loadedApp';
import { createServices } from '../../../app/services';
import type { Language } from '../../../i18n/languages';
import { fakeClinicPlatform, type FakeClinicOptions } from '../../../testing/renderApp';
import { FakeWebSocket } from '../../../live/testing/fakeWebSocket';

// The whole application over the fake clinic service, which here also answers the palette's searches.

/** jsdom neither measures elements nor scrolls them; the command list does both. Call before rendering. */
export function allowCommandLists(): void {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
  Element.prototype.scrollIntoView ??= () => undefined;
}

/** A search answer: the items, or a GraphQL error code. */
export type SearchAnswer = readonly object[] | { readonly code: string };

export interface PaletteClinicOptions extends FakeClinicOptions {
  /** Answers `PalettePatients` and `FindInvoiceByNumber` by operation name and search text. */
  readonly search?: (operationName: 'PalettePatients' | 'FindInvoiceByNumber', search: string) => SearchAnswer | Promise<SearchAnswer>;
}

export interface SentSearch {
  readonly operationName: string;
  readonly search: string;
}

function body(operationName: string, answer: SearchAnswer): unknown {
  if (!Array.isArray(answer)) return { errors: [{ message: 'failed', extensions: { code: (answer as { code: string }).code } }] };
  return operationName === 'PalettePatients'
    ? { data: { patients: { __typename: 'PatientPage', items: answer, total: answer.length } } }
    : { data: { invoices: { __typename: 'InvoicePage', items: answer } } };
}

/** Renders the application at an address; `sent` records every search the page sent. */
export function renderPaletteClinicAt(path: string, locale: Language = 'en', { search = () => [], ...options }: PaletteClinicOptions = {}) {
  const sent: SentSearch[] = [];
  const base = fakeClinicPlatform(options);
  const platform = {
    ...base,
    fetch: async (url: string, init?: RequestInit) => {
      const request = JSON.parse(String(init?.body)) as { operationName?: string; variables?: { search?: string } };
      const name = request.operationName;
      if (name !== 'PalettePatients' && name !== 'FindInvoiceByNumber') return base.fetch(url, init);
      const text = request.variables?.search ?? '';
      sent.push({ operationName: name, search: text });
      const answer = await search(name, text);
      return new Response(JSON.stringify(body(name, answer)), { headers: { 'content-type': 'application/json' } });
    },
  };
  const services = createServices({ platform, webSocket: FakeWebSocket });
  const router = createAppRouter(services, createMemoryHistory({ initialEntries: [path] }));
  render(<App services={services} router={router} locale={locale} />);
  return { services, router, sent };
}

/** A patient as the palette's search returns it. */
export function patientRow(id: string, names: { firstName?: string; lastName?: string; firstNameEn?: string; lastNameEn?: string }, fileNumber = 0) {
  return {
    __typename: 'Patient',
    id,
    displayName: [names.firstName, names.lastName].filter(Boolean).join(' ') || [names.firstNameEn, names.lastNameEn].join(' '),
    firstName: names.firstName ?? null,
    lastName: names.lastName ?? null,
    firstNameEn: names.firstNameEn ?? null,
    lastNameEn: names.lastNameEn ?? null,
    fileNumber,
    phone1: null,
    branch: { __typename: 'Branch', id: 'branch-a', name: 'Karrada' },
  };
}

/** An invoice as the palette's search returns it. */
export function invoiceRow(id: string, displayNumber: string, patientName: string) {
  return {
    __typename: 'Invoice',
    id,
    displayNumber,
    patient: { __typename: 'Patient', id: `patient-of-${id}`, displayName: patientName },
  };
}
