// The rows chosen for a bulk change. A selection belongs to one server filter: under any other filter it is empty.

export interface Selection {
  /** The filter the selection was made under. */
  readonly filterKey: string;
  readonly ids: ReadonlySet<string>;
}

export const NO_SELECTION: Selection = { filterKey: '', ids: new Set() };

/** The ids selected under the filter now in use. */
export function selectedUnder(selection: Selection, filterKey: string): ReadonlySet<string> {
  return selection.filterKey === filterKey ? selection.ids : NO_SELECTION.ids;
}

/** The selection with one row switched. */
export function toggleRow(selection: Selection, filterKey: string, id: string): Selection {
  const ids = new Set(selectedUnder(selection, filterKey));
  if (ids.has(id)) ids.delete(id);
  else ids.add(id);
  return { filterKey, ids };
}

/** Every row of the page selected, or, when all of them already are, none of them. */
export function togglePage(selection: Selection, filterKey: string, pageIds: readonly string[]): Selection {
  const ids = new Set(selectedUnder(selection, filterKey));
  const allSelected = pageIds.length > 0 && pageIds.every((id) => ids.has(id));
  for (const id of pageIds) {
    if (allSelected) ids.delete(id);
    else ids.add(id);
  }
  return { filterKey, ids };
}
