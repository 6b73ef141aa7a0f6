// @vitest-environment jsdom
import {
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  type ResolveSearchValidatorInput,
  type ResolveValidatorOutput,
} from '@tanstack/react-router';
import { describe, expect, expectTypeOf, it } from 'vitest';
import { z } from 'zod';
import { parseSearchParams, stringifySearchParams } from './searchEncoding';
import {
  enumParam,
  idListParam,
  optionalTextParam,
  pageParam,
  pageSizeParam,
  searchParser,
  searchTextParam,
} from './searchRules';

const ids = (count: number) => Array.from({ length: count }, (_, index) => String(index + 1));
const long = 'x'.repeat(99);

describe('search-parameter rules', () => {
  it.each<[string, z.ZodType, unknown, unknown]>([
    ['page', pageParam, 3, 3],
    ['page', pageParam, 0, 1],
    ['page', pageParam, -2, 1],
    ['page', pageParam, 2.5, 1],
    ['page', pageParam, '2', 1],
    ['page', pageParam, 1e400, 1],
    ['page', pageParam, undefined, 1],
    ['search text', searchTextParam, 'smile', 'smile'],
    ['search text', searchTextParam, 123, '123'],
    ['search text', searchTextParam, true, 'true'],
    ['search text', searchTextParam, null, 'null'],
    ['search text', searchTextParam, [1, 'a'], '[1,"a"]'],
    ['search text', searchTextParam, 'y'.repeat(150), 'y'.repeat(100)],
    ['search text', searchTextParam, `${long}🦷🦷`, `${long}🦷`],
    ['search text', searchTextParam, undefined, ''],
    ['page size', pageSizeParam(50), 200, 200],
    ['page size', pageSizeParam(50), 20, 20],
    ['page size', pageSizeParam(50), 30, 50],
    ['page size', pageSizeParam(50), '100', 50],
    ['page size', pageSizeParam(20), undefined, 20],
    ['id list', idListParam, ['a1', 'b2'], ['a1', 'b2']],
    ['id list', idListParam, [7, '8'], ['7', '8']],
    ['id list', idListParam, ids(200), ids(200)],
    ['id list', idListParam, ids(201), []],
    ['id list', idListParam, ['a', ''], []],
    ['id list', idListParam, ['a', { id: 1 }], []],
    ['id list', idListParam, 'a', []],
    ['id list', idListParam, undefined, []],
    ['enumeration', enumParam(['OPEN', 'DONE'], 'OPEN'), 'DONE', 'DONE'],
    ['enumeration', enumParam(['OPEN', 'DONE'], 'OPEN'), 'done', 'OPEN'],
    ['enumeration', enumParam(['OPEN', 'DONE'], 'DONE'), undefined, 'DONE'],
    ['optional text', optionalTextParam, 'abc', 'abc'],
    ['optional text', optionalTextParam, 7, '7'],
    ['optional text', optionalTextParam, '', undefined],
    ['optional text', optionalTextParam, undefined, undefined],
  ])('%s: %j reads as %j', (_, rule, value, expected) => {
    expect(rule.parse(value)).toEqual(expected);
  });

  it('never hands out a shared default list', () => {
    const first = idListParam.parse(undefined);
    first.push('changed');
    expect(idListParam.parse(undefined)).toEqual([]);
  });

  const listSearch = z.object({
    page: pageParam,
    q: searchTextParam,
    size: pageSizeParam(50),
    status: enumParam(['OPEN', 'DONE'], 'OPEN'),
    ids: idListParam,
    patientId: optionalTextParam,
  });

  it('builds a validateSearch that fills defaults, keeps only known members and drops undefined ones', () => {
    const validate = searchParser(listSearch);
    expect(validate({ page: 'x', q: 42, size: 100, status: 'NOPE', ids: [3], patientId: '', extra: 1 })).toEqual({
      page: 1,
      q: '42',
      size: 100,
      status: 'OPEN',
      ids: ['3'],
    });
    expect(validate({ patientId: 12 })).toEqual({ page: 1, q: '', size: 50, status: 'OPEN', ids: [], patientId: '12' });

    type Validate = typeof validate;
    expectTypeOf<ResolveSearchValidatorInput<Validate>>().toEqualTypeOf<Partial<z.output<typeof listSearch>>>();
    expectTypeOf<ResolveValidatorOutput<Validate>>().toEqualTypeOf<z.output<typeof listSearch>>();
  });

  it('reads a hand-typed address through a router into the text and ids it means', async () => {
    const rootRoute = createRootRoute();
    const list = createRoute({ getParentRoute: () => rootRoute, path: '/list', validateSearch: searchParser(listSearch) });
    const router = createRouter({
      routeTree: rootRoute.addChildren([list]),
      history: createMemoryHistory({ initialEntries: ['/list?q=123&ids=[4,"5"]&page=2&size=7&patientId=9'] }),
      parseSearch: parseSearchParams,
      stringifySearch: stringifySearchParams,
    });
    await router.load();
    expect(router.state.matches.at(-1)?.search).toEqual({
      page: 2,
      q: '123',
      size: 50,
      status: 'OPEN',
      ids: ['4', '5'],
      patientId: '9',
    });
  });
});
