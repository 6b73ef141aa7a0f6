import {
  defaultFieldResolver,
  getNamedType,
  isInputObjectType,
  type GraphQLField,
  type GraphQLSchema,
} from 'graphql';
import type { RequestContext } from '../context.js';
import { IdempotencyLedger, requestHash } from './ledger.js';

type KeyReader = (args: Record<string, unknown>) => unknown;

// Where a mutation carries its key: an `idempotencyKey` argument, or an `idempotencyKey` field of an input argument.
function keyReader(field: GraphQLField<unknown, unknown>): KeyReader | null {
  if (field.args.some((arg) => arg.name === 'idempotencyKey')) return (args) => args.idempotencyKey;
  for (const arg of field.args) {
    const type = getNamedType(arg.type);
    if (isInputObjectType(type) && 'idempotencyKey' in type.getFields()) {
      return (args) => (args[arg.name] as Record<string, unknown> | null | undefined)?.idempotencyKey;
    }
  }
  return null;
}

/** Puts every mutation that carries an idempotency key behind the ledger. */
export function wrapIdempotentMutations(schema: GraphQLSchema, ledger: IdempotencyLedger): void {
  const mutation = schema.getMutationType();
  if (!mutation) return;
  for (const field of Object.values(mutation.getFields())) {
    const readKey = keyReader(field);
    if (!readKey) continue;
    const resolve = field.resolve ?? defaultFieldResolver;
    field.resolve = (source, args: Record<string, unknown>, context: RequestContext, info) => {
      const key = readKey(args);
      if (typeof key !== 'string' || key === '') return resolve(source, args, context, info);
      const scope = context.optionalViewer()?.userId ?? 'anonymous';
      return ledger.run(scope, key, requestHash(field.name, args), () => resolve(source, args, context, info));
    };
  }
}
