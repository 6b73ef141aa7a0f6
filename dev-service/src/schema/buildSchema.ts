import fs from 'node:fs';
import path from 'node:path';
import { makeExecutableSchema } from '@graphql-tools/schema';
import type { IResolvers } from '@graphql-tools/utils';
import type { GraphQLSchema } from 'graphql';
import { authResolvers } from '../auth/resolvers.js';
import { IdempotencyLedger } from '../idempotency/ledger.js';
import { wrapIdempotentMutations } from '../idempotency/wrapMutations.js';
import { invoiceResolvers } from '../invoices/resolvers.js';
import { liveResolvers } from '../live/subscriptions.js';
import { meResolvers } from '../me/resolvers.js';
import { notificationResolvers } from '../notifications/resolvers.js';
import { chartResolvers } from '../chart/resolvers.js';
import { changeLogResolvers } from '../changeLog/resolvers.js';
import { clinicResolvers } from '../clinic/resolvers.js';
import { patientResolvers } from '../patients/resolvers.js';
import { schedulingResolvers } from '../scheduling/resolvers.js';
import type { Services } from '../context.js';
import type { Resolvers } from '../generated/graphql.js';

const baseResolvers: Pick<Resolvers, 'Query'> = {
  Query: { ping: () => true },
};

export interface SchemaExtension {
  typeDefs: string;
  resolvers: IResolvers;
}

/** The executable schema: every `.graphql` file of the contract folder with this service's resolvers. */
export function buildSchema(schemaDir: string, services: Services, extensions: SchemaExtension[] = []): GraphQLSchema {
  const files = fs
    .readdirSync(schemaDir)
    .filter((name) => name.endsWith('.graphql'))
    .sort();
  if (files.length === 0) throw new Error(`No .graphql files in ${schemaDir}`);
  const schema = makeExecutableSchema({
    typeDefs: [...files.map((name) => fs.readFileSync(path.join(schemaDir, name), 'utf8')), ...extensions.map((e) => e.typeDefs)],
    resolvers: [
      baseResolvers, authResolvers, meResolvers, clinicResolvers, changeLogResolvers, patientResolvers, chartResolvers,
      invoiceResolvers, schedulingResolvers, notificationResolvers, liveResolvers, ...extensions.map((e) => e.resolvers),
    ] as IResolvers[],
  });
  wrapIdempotentMutations(schema, new IdempotencyLedger(services.db, services.clock));
  return schema;
}
