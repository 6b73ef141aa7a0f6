/**
 * For the patients tools' tests: a component inside a small signed-in page whose queries and mutations run against
 * the clinic schema over resolvers the test supplies. Requests are recorded; an operation can be made to fail with
 * a code or held until the test releases it.
 */
import type { ReactNode } from 'react';
import type { Language } from '../../../foundation/i18n/languages';
import type { Me } from '../../../foundation/session/routing/loadMe';
import { ClinicService, type SentRequest } from '../../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../../foundation/testing/fakeClinic/renderInClinic';

export type { SentRequest };

/** The service side: root resolvers by field name, what was sent, and operations made to fail or held. */
export class FakeClinic extends ClinicService {
  /** Operation name to the error code its requests fail with; NETWORK fails them as a lost connection does. */
  get failing(): Map<string, string> {
    return this.failures;
  }

  sent(operationName: string): SentRequest[] {
    return this.requestsOf(operationName);
  }
}

export interface ClinicOptions {
  readonly me?: Me;
  readonly locale?: Language;
  readonly path?: string;
}

export function renderWithClinic(clinic: FakeClinic, ui: ReactNode, { me, locale, path = '/' }: ClinicOptions = {}) {
  const { router, ...page } = renderInClinic(clinic, ui, { me, locale, path, watchFetchPolicy: 'cache-and-network' });
  return { ...page, router: router! };
}

/** A patient as the picker and the lists read it, with the fields a test does not name left empty. */
export function patient(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    displayName: fields['displayName'] ?? ([fields['firstName'], fields['lastName']].filter(Boolean).join(' ') || id),
    firstName: null,
    lastName: null,
    firstNameEn: null,
    lastNameEn: null,
    fileNumber: 0,
    phone1: null,
    isDisabled: false,
    isPending: false,
    createdAt: '2026-01-05T08:00:00Z',
    lastAppointmentAt: null,
    branch: { id: 'branch-a', name: 'Karrada' },
    tags: [],
    ...fields,
  };
}
