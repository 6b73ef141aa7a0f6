/**
 * The clinic service as the client's tests meet it: the real schema over root resolvers that each module registers,
 * run in memory behind a real Apollo client. It records every request, can make an operation fail (with a code, a
 * refusal carrying extensions, or a lost connection), can hold an operation's answers, and pushes live events to the
 * subscriptions the page opened. Answers arrive on a later turn, as a network's would.
 */
import { ApolloClient, ApolloLink, InMemoryCache } from '@apollo/client';
import { getMainDefinition } from '@apollo/client/utilities';
import { execute, GraphQLError, OperationTypeNode, type DocumentNode, type ExecutionResult } from 'graphql';
import { Observable, type Subscriber } from 'rxjs';
import { typePolicies } from '../../api/typePolicies';
import { clinicSchema } from './clinicSchema';

export interface SentRequest {
  readonly operationName: string;
  readonly variables: Record<string, unknown>;
}

/** Root resolvers by field name, for queries, mutations and subscriptions alike. */
export type Resolvers = Record<string, unknown>;

/** The failure code that fails a request as a lost connection does, instead of with a GraphQL error. */
export const NETWORK = 'NETWORK';

interface OpenSubscription {
  readonly document: DocumentNode;
  readonly variables: Record<string, unknown>;
  readonly observer: Subscriber<ApolloLink.Result>;
}

export interface ClientOptions {
  /** How watched queries fetch; the app's own client uses cache-and-network. */
  readonly watchFetchPolicy?: 'cache-first' | 'cache-and-network';
}

export class ClinicService {
  readonly requests: SentRequest[] = [];
  /** Requests sent and not answered yet. */
  unanswered = 0;
  /** Operation name to the code its requests fail with until removed; NETWORK fails them as a lost connection. */
  readonly failures = new Map<string, string>();
  private readonly refusals = new Map<string, Record<string, unknown>>();
  private readonly gates = new Map<string, Promise<void>>();
  private readonly subscriptions = new Set<OpenSubscription>();
  private readonly resolvers: Resolvers = {};

  constructor(resolvers: Resolvers = {}) {
    this.register(resolvers);
  }

  /** Adds a module's root resolvers; a later registration of the same field replaces the earlier one. */
  register(resolvers: Resolvers): this {
    Object.assign(this.resolvers, resolvers);
    return this;
  }

  /** The root value operations run against. */
  get root(): Resolvers {
    return this.resolvers;
  }

  requestsOf(operationName: string): SentRequest[] {
    return this.requests.filter((request) => request.operationName === operationName);
  }

  /** The operation's next request answers with an error carrying these extensions. */
  refuseNext(operationName: string, extensions: Record<string, unknown>): void {
    this.refusals.set(operationName, extensions);
  }

  /** Holds the operation's answers until the returned function is called. */
  hold(operationName: string): () => void {
    let release = (): void => undefined;
    this.gates.set(operationName, new Promise<void>((resolve) => (release = resolve)));
    return () => {
      this.gates.delete(operationName);
      release();
    };
  }

  gate(operationName: string): Promise<void> {
    return this.gates.get(operationName) ?? Promise.resolve();
  }

  /** Pushes a live event: every open subscription to `field` receives `payload` as the service would send it. */
  publish(field: string, payload: unknown): void {
    let delivered = false;
    for (const subscription of this.subscriptions) {
      if (rootFieldOf(subscription.document) !== field) continue;
      delivered = true;
      const result = execute({
        schema: clinicSchema(),
        document: subscription.document,
        rootValue: { [field]: payload },
        variableValues: subscription.variables,
      }) as ExecutionResult;
      subscription.observer.next(result as ApolloLink.Result);
    }
    if (!delivered) throw new Error(`The page has not subscribed to ${field}`);
  }

  /** The failure code for the operation's requests now, if any. */
  protected failureOf(operationName: string): string | undefined {
    return this.failures.get(operationName);
  }

  /** A real Apollo client with the app's cache policies, whose requests this service answers. */
  createClient({ watchFetchPolicy = 'cache-first' }: ClientOptions = {}): ApolloClient {
    return new ApolloClient({
      link: new ApolloLink((operation) => this.handle(operation)),
      cache: new InMemoryCache({ typePolicies }),
      defaultOptions: { watchQuery: { fetchPolicy: watchFetchPolicy } },
    });
  }

  private handle(operation: ApolloLink.Operation): Observable<ApolloLink.Result> {
    const definition = getMainDefinition(operation.query);
    if (definition.kind === 'OperationDefinition' && definition.operation === OperationTypeNode.SUBSCRIPTION) {
      return new Observable<ApolloLink.Result>((observer) => {
        const subscription = { document: operation.query, variables: operation.variables, observer };
        this.subscriptions.add(subscription);
        return () => this.subscriptions.delete(subscription);
      });
    }
    const operationName = operation.operationName ?? '';
    this.requests.push({ operationName, variables: operation.variables });
    this.unanswered += 1;
    return new Observable<ApolloLink.Result>((observer) => {
      let live = true;
      void (async () => {
        await new Promise((resolve) => setTimeout(resolve, 0));
        await this.gate(operationName);
        const outcome = await this.answer(operationName, operation);
        this.unanswered -= 1;
        if (!live) return;
        if (outcome instanceof Error) return observer.error(outcome);
        observer.next(outcome as ApolloLink.Result);
        observer.complete();
      })();
      return () => {
        live = false;
      };
    });
  }

  private async answer(operationName: string, operation: ApolloLink.Operation): Promise<ExecutionResult | Error> {
    const refusal = this.refusals.get(operationName);
    if (refusal) {
      this.refusals.delete(operationName);
      return { errors: [new GraphQLError('refused', { extensions: refusal })] };
    }
    const code = this.failureOf(operationName);
    if (code === NETWORK) return new TypeError('Failed to fetch');
    if (code) return { errors: [new GraphQLError('refused', { extensions: { code } })] };
    return (await execute({
      schema: clinicSchema(),
      document: operation.query,
      rootValue: this.resolvers,
      variableValues: operation.variables,
    })) as ExecutionResult;
  }
}

function rootFieldOf(document: DocumentNode): string | undefined {
  const definition = getMainDefinition(document);
  const selection = definition.selectionSet.selections[0];
  return selection?.kind === 'Field' ? selection.name.value : undefined;
}
