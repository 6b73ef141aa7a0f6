/**
 * For the tooth record dialogs' tests: a dialog in a signed-in page whose operations run against the clinic schema
 * over root resolvers the test supplies. Requests are recorded; the next request of an operation can be made to
 * fail with a GraphQL error carrying the given extensions. The signed-in user holds the permissions the test gives.
 */
import { act, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import type { Language } from '../../../../foundation/i18n/languages';
import { ClinicService, type SentRequest } from '../../../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../../../foundation/testing/fakeClinic/renderInClinic';
import { fakeMe } from '../../../../foundation/testing/fakeMe';

export type { SentRequest };

export class FakeChartService extends ClinicService {
  /** The variables of each request of the operation, in order. */
  sent(operationName: string): Record<string, unknown>[] {
    return this.requestsOf(operationName).map((request) => request.variables);
  }
}

/** Resolves once the operation was asked and every request sent so far has been answered and rendered. */
export async function answered(service: FakeChartService, operationName: string): Promise<void> {
  await waitFor(() => {
    if (service.sent(operationName).length === 0 || service.unanswered > 0) throw new Error(`${operationName} is not answered yet`);
  });
  await act(async () => undefined);
}

export const ME = fakeMe({ user: { id: 'user-1' } });

export interface RecordDialogOptions {
  readonly locale?: Language;
  /** Permissions on top of the signed-in user's usual ones. */
  readonly permissions?: readonly string[];
}

export function renderRecordDialog(service: FakeChartService, ui: ReactNode, { locale = 'en', permissions = [] }: RecordDialogOptions = {}) {
  const me = { ...ME, permissions: [...ME.permissions, ...permissions] };
  return renderInClinic(service, ui, { me, locale });
}
