/**
 * For the cache tests: a real Apollo client with the app's cache policies, fed by a link that runs a small schema
 * in memory. It counts requests per operation, can make an operation fail, and can hold an operation's answers.
 */
import { ApolloClient, ApolloLink, InMemoryCache, type NormalizedCacheObject, type ObservableQuery, type OperationVariables } from '@apollo/client';
import { buildSchema, execute, type ExecutionResult } from 'graphql';
import { Observable } from 'rxjs';
import { typePolicies } from '../../api/typePolicies';

const schema = buildSchema(`
  type Patient { id: ID! name: String! }
  type Appointment { id: ID! patientId: ID! label: String! }
  type Note { id: ID! text: String! }
  type Query {
    patient(id: ID!): Patient
    patients: [Patient!]!
    appointments(patientId: ID!, day: String): [Appointment!]!
    notes: [Note!]!
  }
  type Mutation {
    renamePatient(id: ID!, name: String!): Patient!
  }
`);

interface Patient {
  id: string;
  name: string;
}

interface TestService {
  readonly client: ApolloClient;
  /** Requests sent so far for the operation. */
  requests(operationName: string): number;
  /** From now on the operation's requests fail with a GraphQL error. */
  fail(operationName: string): void;
  /** Holds the operation's answers until the returned function is called. */
  hold(operationName: string): () => void;
  /** Resolves once no request is in flight and no fetch is waiting for the next turn. */
  idle(): Promise<void>;
}

const nextTurn = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

export function createTestService(): TestService {
  const patients: Patient[] = [
    { id: '7', name: 'Salma' },
    { id: '8', name: 'Omar' },
  ];
  const rootValue = {
    patient: ({ id }: { id: string }) => patients.find((patient) => patient.id === id) ?? null,
    patients: () => patients,
    appointments: ({ patientId, day }: { patientId: string; day?: string }) => [
      { id: `${patientId}-${day ?? 'any'}`, patientId, label: `Visit of ${patientId}` },
    ],
    notes: () => [{ id: 'n1', text: 'Bring the x-ray' }],
    renamePatient: ({ id, name }: { id: string; name: string }) => {
      const patient = patients.find((candidate) => candidate.id === id);
      if (!patient) throw new Error('No such patient');
      patient.name = name;
      return patient;
    },
  };
  const counts = new Map<string, number>();
  const failing = new Set<string>();
  const gates = new Map<string, Promise<void>>();
  let inFlight = 0;

  const link = new ApolloLink(
    (operation) =>
      new Observable<ExecutionResult>((observer) => {
        const name = operation.operationName ?? '';
        counts.set(name, (counts.get(name) ?? 0) + 1);
        inFlight += 1;
        void (async () => {
          await (gates.get(name) ?? Promise.resolve());
          const result = failing.has(name)
            ? { errors: [{ message: `${name} is down` }] }
            : await execute({ schema, document: operation.query, variableValues: operation.variables, rootValue });
          inFlight -= 1;
          observer.next(result as ExecutionResult);
          observer.complete();
        })();
      }),
  );
  const client = new ApolloClient({
    link,
    cache: new InMemoryCache({ typePolicies }),
    defaultOptions: { watchQuery: { fetchPolicy: 'cache-and-network' } },
  });

  return {
    client,
    requests: (operationName) => counts.get(operationName) ?? 0,
    fail: (operationName) => failing.add(operationName),
    hold(operationName) {
      let release = (): void => undefined;
      gates.set(
        operationName,
        new Promise((resolve) => {
          release = resolve;
        }),
      );
      return () => {
        gates.delete(operationName);
        release();
      };
    },
    async idle() {
      do await nextTurn();
      while (inFlight > 0);
      await nextTurn();
    },
  };
}

/** Subscribes to the query and resolves once its first answer (or error) has arrived. */
export async function watched<TData, TVariables extends OperationVariables>(
  query: ObservableQuery<TData, TVariables>,
): Promise<ObservableQuery<TData, TVariables>> {
  await new Promise<void>((resolve) => {
    query.subscribe({
      next: (result) => {
        if (!result.loading) resolve();
      },
      error: () => resolve(),
    });
  });
  return query;
}

/** The normalised records of the client's cache, by cache id. */
export function cacheContents(client: ApolloClient): NormalizedCacheObject {
  return client.cache.extract() as NormalizedCacheObject;
}
