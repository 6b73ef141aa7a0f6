import type { SearchSchemaInput } from '@tanstack/react-router';
import { z } from 'zod';

// Building blocks for route search schemas. An address can be hand-typed, old or cut short, so no parameter ever
// fails a route: a value that does not fit becomes the parameter's default.

export const PAGE_SIZES = [20, 50, 100, 200] as const;
export type PageSize = (typeof PAGE_SIZES)[number];

const MAX_SEARCH_TEXT = 100;
/** The most ids an address list carries. */
const MAX_ADDRESS_IDS = 200;

/**
 * A value that stands for text. Addresses read JSON-looking values as JSON, so a hand-typed `?q=123` arrives as the
 * number 123 and `?q=true` as a boolean: both still mean the text typed. Undefined does not pass.
 */
const addressText = z.json().transform((value) => (typeof value === 'string' ? value : JSON.stringify(value)));

/** The first `max` characters, counted as characters rather than UTF-16 halves so no emoji is split. */
function cut(text: string, max: number): string {
  const characters = Array.from(text);
  return characters.length > max ? characters.slice(0, max).join('') : text;
}

/** The page number: a whole number from 1, default 1. */
export const pageParam = z.int().min(1).catch(1);

/** Free-text search: at most 100 characters (longer text is cut), default "". */
export const searchTextParam = addressText.transform((text) => cut(text, MAX_SEARCH_TEXT)).catch('');

/** Rows per page: 20, 50, 100 or 200; anything else is the route's default. */
export function pageSizeParam(fallback: PageSize) {
  return z.literal(PAGE_SIZES).catch(fallback);
}

const id = z.union([z.string().min(1), z.int()]).transform(String);

/**
 * A list of record ids (numbers typed by hand become id text). A list with an empty or non-text id, or with more
 * than 200 ids, is refused whole and gives the empty list: a partial selection would be shown as if it were the one
 * asked for.
 */
export const idListParam = z
  .array(id)
  .max(MAX_ADDRESS_IDS)
  .catch(() => []);

/** One of `values`, else `fallback`. */
export function enumParam<const T extends readonly [string, ...string[]]>(values: T, fallback: T[number]) {
  return z.enum(values).catch(fallback);
}

/** A text that may be absent; the empty text counts as absent. */
export const optionalTextParam = addressText
  .transform((text) => (text === '' ? undefined : text))
  .optional()
  .catch(undefined);

/**
 * A route's `validateSearch`: it takes whatever the address held. The router infers a route's link type from the
 * last signature, so links may leave out any member, which then takes its default.
 */
interface SearchValidator<Out> {
  (search: Record<string, unknown>): Out;
  (search: Partial<Out> & SearchSchemaInput): Out;
}

/**
 * A route's `validateSearch` from its object schema. Members that come out undefined are dropped, so a link built
 * from the current search does not carry them.
 */
export function searchParser<S extends z.ZodType<object>>(schema: S): SearchValidator<z.output<S>> {
  return (search: object): z.output<S> => {
    const parsed: object = schema.parse(search);
    return Object.fromEntries(Object.entries(parsed).filter(([, value]) => value !== undefined)) as z.output<S>;
  };
}
