// The transport harness: the client's real services in a plain page, with a few entry points for the browser tests.
import { parse } from 'graphql';
import { toApiError } from '@client/foundation/api/toApiError';
import { createServices } from '@client/foundation/app/services';
import { currentCatalogues } from '@client/foundation/i18n/catalogues';
import { createTranslator } from '@client/foundation/i18n/translator';

type Outcome = { data: unknown } | { error: { code: string; message: string } };

const services = createServices();
const translate = createTranslator('en', currentCatalogues());

async function query(source: string, variables: Record<string, unknown> = {}): Promise<Outcome> {
  try {
    const result = await services.graphqlClient.query({ query: parse(source), variables, fetchPolicy: 'network-only' });
    return { data: result.data };
  } catch (caught) {
    const error = toApiError(caught);
    return { error: { code: error.code, message: translate(`errors.${error.code}`) } };
  }
}

/** What the page learns about where it runs, and how it refuses to open a non-web address. */
async function describePlatform() {
  const { platform } = services;
  const refusal = await platform.openExternal('mailto:front-desk@example.com').then(
    () => null,
    (error: unknown) => (error instanceof Error ? error.message : String(error)),
  );
  return {
    kind: platform.kind,
    apiUrl: platform.apiUrl,
    deviceName: platform.deviceName,
    appVersion: await platform.appVersion(),
    mailRefusal: refusal,
  };
}

declare global {
  interface Window {
    corvaneHarness?: { query: typeof query; describePlatform: typeof describePlatform };
  }
}

window.corvaneHarness = { query, describePlatform };
