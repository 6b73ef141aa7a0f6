/**
 * Choosing the active queries a drop leaves stale: those that select an affected root field and would not notice
 * the drop by themselves (network-only, no-cache, or loading), and those whose cached answer became incomplete.
 * Cache-only and standby queries are never chosen.
 */
import type { ApolloClient, Cache, ObservableQuery } from '@apollo/client';
import { getMainDefinition } from '@apollo/client/utilities';
import { Kind, type DocumentNode, type FragmentDefinitionNode, type SelectionSetNode } from 'graphql';

const rootFieldsByDocument = new WeakMap<DocumentNode, ReadonlySet<string>>();

/** The fields an operation selects at its top level, looking through fragments on the root. */
function rootFieldsOf(document: DocumentNode): ReadonlySet<string> {
  const known = rootFieldsByDocument.get(document);
  if (known) return known;
  const fragments = new Map<string, FragmentDefinitionNode>();
  for (const definition of document.definitions) {
    if (definition.kind === Kind.FRAGMENT_DEFINITION) fragments.set(definition.name.value, definition);
  }
  const names = new Set<string>();
  const seen = new Set<string>();
  const collect = (selectionSet: SelectionSetNode): void => {
    for (const selection of selectionSet.selections) {
      if (selection.kind === Kind.FIELD) names.add(selection.name.value);
      else if (selection.kind === Kind.INLINE_FRAGMENT) collect(selection.selectionSet);
      else if (!seen.has(selection.name.value)) {
        seen.add(selection.name.value);
        const fragment = fragments.get(selection.name.value);
        if (fragment) collect(fragment.selectionSet);
      }
    }
  };
  collect(getMainDefinition(document).selectionSet);
  rootFieldsByDocument.set(document, names);
  return names;
}

/** Cache-only and standby queries never go to the network on our behalf. */
export function isPassive(query: ObservableQuery): boolean {
  const { fetchPolicy } = query.options;
  return fetchPolicy === 'cache-only' || fetchPolicy === 'standby';
}

/**
 * Decides what a watched query does with the broadcast of a drop. A query left incomplete is held back (it will be
 * fetched again, once, with the others) so that it does not start a fetch of its own; the rest get the broadcast.
 */
export function holdIfIncomplete(query: ObservableQuery, diff: Cache.DiffResult<unknown>, incomplete: Set<ObservableQuery>): boolean | undefined {
  if (isPassive(query) || diff.complete) return undefined;
  incomplete.add(query);
  return false;
}

export function affectedQueries(
  client: ApolloClient,
  rootFields: ReadonlySet<string>,
  incomplete: Iterable<ObservableQuery>,
): Set<ObservableQuery> {
  const chosen = new Set<ObservableQuery>();
  for (const query of client.getObservableQueries('active')) {
    if (isPassive(query)) continue;
    const { fetchPolicy } = query.options;
    const blind = fetchPolicy === 'network-only' || fetchPolicy === 'no-cache' || query.getCurrentResult().loading;
    if (blind && [...rootFieldsOf(query.query)].some((name) => rootFields.has(name))) chosen.add(query);
  }
  for (const query of incomplete) {
    if (!isPassive(query)) chosen.add(query);
  }
  return chosen;
}
