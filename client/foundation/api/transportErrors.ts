// Failures of the HTTP stage before they are classified by `toApiError`.

/** The server answered with a status of 300 or more and a body that is not a GraphQL response. */
export class ServerError extends Error {
  override readonly name = 'ServerError';
  readonly status: number;
  readonly bodyText: string;

  constructor(status: number, bodyText: string) {
    super(`The server answered with status ${status}`);
    this.status = status;
    this.bodyText = bodyText;
  }
}

/** The server answered with something that is not a GraphQL response. */
export class MalformedResponseError extends Error {
  override readonly name = 'MalformedResponseError';

  constructor(detail: string) {
    super(`Malformed GraphQL response: ${detail}`);
  }
}
