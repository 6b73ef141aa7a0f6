import { z } from 'zod';
import { optionalTextParam } from '../../foundation/routing/searchRules';
import {
  BIRTHDAY_RANGES,
  DIRECTORY_LISTS,
  DUE_RANGES,
  GENDERS,
  GROUP_BYS,
  QUICK_FILTERS,
  SORT_DIRECTIONS,
  SORT_FIELDS,
  type DirectorySearch,
} from './directoryTypes';

// The directory's address: how each parameter is read (a value that does not fit is dropped, never an error) and how
// the screen's changes are written back.

const MAX_SEARCH_TEXT = 100;
const MAX_TAGS = 50;

/** Text, with a number or boolean typed into the address taken as the text typed. */
const addressText = z.json().transform((value) => (typeof value === 'string' ? value : JSON.stringify(value)));

/** The first `max` characters, counted as characters so that no emoji is split. */
function cut(text: string, max: number): string {
  const characters = Array.from(text);
  return characters.length > max ? characters.slice(0, max).join('') : text;
}

const searchText = addressText
  .transform((text) => cut(text, MAX_SEARCH_TEXT))
  .transform((text) => (text === '' ? undefined : text))
  .optional()
  .catch(undefined);

const id = z.union([z.string().min(1), z.int()]).transform(String);
const optionalId = id.optional().catch(undefined);

/** One tag id alone in the address reads as a list of one. */
const tagIds = z
  .union([z.array(id).min(1).max(MAX_TAGS), id.transform((one) => [one])])
  .optional()
  .catch(undefined);

function optionalOneOf<const T extends readonly [string, ...string[]]>(values: T) {
  return z.enum(values).optional().catch(undefined);
}

export const directorySearchSchema = z.object({
  q: searchText,
  branch: optionalTextParam,
  list: optionalOneOf(DIRECTORY_LISTS),
  quick: optionalOneOf(QUICK_FILTERS),
  tags: tagIds,
  gender: optionalOneOf(GENDERS),
  temporary: z.literal(true).optional().catch(undefined),
  practitioner: optionalId,
  referral: optionalId,
  due: optionalOneOf(DUE_RANGES),
  groupBy: optionalOneOf(GROUP_BYS),
  dueFrom: z.iso.date().optional().catch(undefined),
  dueTo: z.iso.date().optional().catch(undefined),
  rule: optionalId,
  doctor: optionalId,
  createdFrom: z.iso.datetime({ offset: true }).optional().catch(undefined),
  createdTo: z.iso.datetime({ offset: true }).optional().catch(undefined),
  birthday: optionalOneOf(BIRTHDAY_RANGES),
  sort: optionalOneOf(SORT_FIELDS),
  dir: optionalOneOf(SORT_DIRECTIONS),
  page: z.int().min(1).optional().catch(undefined),
  size: z.union([z.literal(25), z.literal(50), z.literal(100)]).optional().catch(undefined),
});

/** The parameters as the address holds them, with every value that fails its rule left out. */
export function parseDirectorySearch(raw: Record<string, unknown>): DirectorySearch {
  const parsed = directorySearchSchema.parse(raw);
  return withoutAbsent(parsed) as DirectorySearch;
}

function withoutAbsent(search: object): object {
  return Object.fromEntries(Object.entries(search).filter(([, value]) => value !== undefined));
}

/**
 * The parameters after a change: the change applied over the current ones; a change that does not set the page goes
 * back to the first page; choosing the birthdays card replaces a birthday filter; defaults (page 1, 25 rows) and absent
 * values are left out.
 */
export function mergeDirectorySearch(current: DirectorySearch, change: Partial<DirectorySearch>): DirectorySearch {
  const next: DirectorySearch = { ...current, ...change };
  if (change.page === undefined) delete next.page;
  if (change.quick === 'birthdays') delete next.birthday;
  if (next.page === 1) delete next.page;
  if (next.size === 25) delete next.size;
  return withoutAbsent(next) as DirectorySearch;
}

export interface SearchAccess {
  /** The ids of the user's branches. */
  readonly branchIds: readonly string[];
  /** Whether the user may see the reminders work-list. */
  readonly mayRemind: boolean;
}

/** The parameters the screen acts on: a branch the user does not work in and an unpermitted reminders list dropped. */
export function usableDirectorySearch(search: DirectorySearch, access: SearchAccess): DirectorySearch {
  const usable = { ...search };
  if (usable.branch !== undefined && usable.branch !== 'all' && !access.branchIds.includes(usable.branch)) {
    delete usable.branch;
  }
  if (usable.list === 'remind' && !access.mayRemind) delete usable.list;
  return usable;
}
