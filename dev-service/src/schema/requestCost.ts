import { Kind, type DocumentNode, type FragmentDefinitionNode, type SelectionSetNode, type ValueNode } from 'graphql';

/**
 * How much one request may ask for. A single request runs to the end before the next is served, so one that asks
 * for thousands of lists would hold every other screen of the clinic; it is refused before anything runs. The
 * limits sit far above what the client's own screens send (a few aliases, depth 5, a page of 200 rows).
 */
export const REQUEST_LIMITS = {
  /** Fields nested in fields, the operation's own fields at depth 1. */
  depth: 15,
  /** Fields asked for under another name. */
  aliases: 30,
  /** Every field asked for, each fragment counted where it is spread. */
  fields: 1_000,
  /** Fields weighted by the page sizes and limits above them: roughly the values the answer may hold. */
  cost: 20_000,
  /** Items of one list, in the query or in its variables. */
  listItems: 1_000,
} as const;

type Variables = Record<string, unknown> | null | undefined;

class OverLimit extends Error {}

/** The page size or limit a list field asks for (1 when it names none or the value is not a number). */
function requestedSize(args: readonly { name: { value: string }; value: ValueNode }[] | undefined, variables: Variables): number {
  const numberOf = (value: ValueNode | undefined): unknown => {
    if (!value) return undefined;
    if (value.kind === Kind.INT) return Number(value.value);
    if (value.kind === Kind.VARIABLE) return variables?.[value.name.value];
    return undefined;
  };
  let size: unknown;
  for (const arg of args ?? []) {
    if (arg.name.value === 'limit') size = numberOf(arg.value);
    if (arg.name.value !== 'page') continue;
    if (arg.value.kind === Kind.OBJECT) size = numberOf(arg.value.fields.find((field) => field.name.value === 'pageSize')?.value);
    if (arg.value.kind === Kind.VARIABLE) size = (variables?.[arg.value.name.value] as { pageSize?: unknown } | null | undefined)?.pageSize;
  }
  return typeof size === 'number' && Number.isFinite(size) && size > 1 ? Math.min(size, REQUEST_LIMITS.cost) : 1;
}

function checkListValue(value: ValueNode): void {
  if (value.kind === Kind.LIST) {
    if (value.values.length > REQUEST_LIMITS.listItems) throw new OverLimit(`A list holds more than ${REQUEST_LIMITS.listItems} items.`);
    value.values.forEach(checkListValue);
  } else if (value.kind === Kind.OBJECT) {
    value.fields.forEach((field) => checkListValue(field.value));
  }
}

function checkVariableLists(value: unknown, depth = 0): void {
  if (depth > 32) throw new OverLimit('The variables are nested too deeply.');
  if (Array.isArray(value)) {
    if (value.length > REQUEST_LIMITS.listItems) throw new OverLimit(`A list holds more than ${REQUEST_LIMITS.listItems} items.`);
    value.forEach((item) => checkVariableLists(item, depth + 1));
  } else if (typeof value === 'object' && value !== null) {
    Object.values(value).forEach((item) => checkVariableLists(item, depth + 1));
  }
}

/**
 * Why a parsed request asks for too much, or null when it is within the limits. Runs before validation (whose
 * field-merging check grows with the square of the fields) and stops at the first limit passed, so an oversized
 * request costs little to refuse. Fragment cycles are left to validation.
 */
export function requestCostProblem(document: DocumentNode, variables: Variables): string | null {
  const fragments = new Map<string, FragmentDefinitionNode>();
  for (const definition of document.definitions) {
    if (definition.kind === Kind.FRAGMENT_DEFINITION) fragments.set(definition.name.value, definition);
  }

  let fields = 0;
  let aliases = 0;
  let cost = 0;
  const visit = (selectionSet: SelectionSetNode, depth: number, weight: number, spreading: ReadonlySet<string>) => {
    for (const selection of selectionSet.selections) {
      if (selection.kind === Kind.FIELD) {
        if (depth > REQUEST_LIMITS.depth) throw new OverLimit(`Fields are nested more than ${REQUEST_LIMITS.depth} deep.`);
        if (++fields > REQUEST_LIMITS.fields) throw new OverLimit(`The request asks for more than ${REQUEST_LIMITS.fields} fields.`);
        if (selection.alias && ++aliases > REQUEST_LIMITS.aliases) throw new OverLimit(`The request uses more than ${REQUEST_LIMITS.aliases} aliases.`);
        cost += weight;
        if (cost > REQUEST_LIMITS.cost) throw new OverLimit('The request asks for too many values at once; ask for fewer or smaller pages.');
        selection.arguments?.forEach((arg) => checkListValue(arg.value));
        if (selection.selectionSet) visit(selection.selectionSet, depth + 1, weight * requestedSize(selection.arguments, variables), spreading);
      } else if (selection.kind === Kind.INLINE_FRAGMENT) {
        visit(selection.selectionSet, depth, weight, spreading);
      } else {
        const name = selection.name.value;
        const fragment = fragments.get(name);
        if (fragment && !spreading.has(name)) visit(fragment.selectionSet, depth, weight, new Set([...spreading, name]));
      }
    }
  };
  try {
    checkVariableLists(variables);
    // Every operation of the document counts, the ones that will not run included: validation reads them all.
    for (const definition of document.definitions) {
      if (definition.kind === Kind.OPERATION_DEFINITION) visit(definition.selectionSet, 1, 1, new Set());
    }
  } catch (error) {
    if (error instanceof OverLimit) return error.message;
    throw error;
  }
  return null;
}
