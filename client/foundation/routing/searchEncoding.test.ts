// @vitest-environment jsdom
import { createMemoryHistory, createRootRoute, createRouter } from '@tanstack/react-router';
import { describe, expect, it } from 'vitest';
import { parseSearchParams, stringifySearchParams } from './searchEncoding';

const roundTrip = (value: unknown) => parseSearchParams(stringifySearchParams({ v: value })).v;

describe('search parameters in addresses', () => {
  it.each([
    '123', '-', '-1', 'true', 'tru', 'false', 'fa', 'null', 'nul', 'nu', ' x', ' 1', '\t', '[1]', '[', '{', '{"a":1}',
    '"q"', '"', '007', '1e3', '1.50', '', 'plain', 'سنان ١٢', 'zoë 🦷', 'a&b=c', '+', 'a+b c', '%20', '?x', '#h', '=',
  ])('a string reads back as itself: %j', (text) => {
    expect(roundTrip(text)).toBe(text);
  });

  it('reads back every short string over the characters that matter to JSON and to query text', () => {
    const alphabet = [...'0 1-."[]{}tfn+&=%?#e,:', '\t', 'ب'];
    let strings = [''];
    const failures: string[] = [];
    for (let length = 1; length <= 3; length++) {
      strings = strings.flatMap((text) => alphabet.map((character) => text + character));
      failures.push(...strings.filter((text) => roundTrip(text) !== text));
    }
    expect(failures).toEqual([]);
  });

  it('writes a lone surrogate, which UTF-8 cannot carry, as the replacement character instead of failing', () => {
    expect(roundTrip('a\uD800b')).toBe('a\uFFFDb');
  });

  it.each<[string, unknown]>([
    ['whole number', 42],
    ['negative fraction', -0.25],
    ['large number', 1e21],
    ['boolean', false],
    ['list of strings', ['PLANNED', '12', 'true']],
    ['object', { from: '2026-01-01', ids: [1, 2], open: true }],
    ['empty list', []],
  ])('a %s reads back equal', (_, value) => {
    expect(roundTrip(value)).toEqual(value);
  });

  it.each<[string, Record<string, unknown>, string]>([
    ['strings as they are, numbers and booleans plain', { q: 'smile', page: 2, open: true }, '?q=smile&page=2&open=true'],
    ['a string that would read as JSON quoted', { q: '123', s: 'true' }, '?q=%22123%22&s=%22true%22'],
    ['a string that only starts like JSON as it is', { q: 'tru', r: '[x' }, '?q=tru&r=%5Bx'],
    ['lists as JSON text', { statuses: ['A', 'B'] }, '?statuses=%5B%22A%22%2C%22B%22%5D'],
    ['absent values left out', { a: undefined, b: null, c: Number.NaN, d: 'kept' }, '?d=kept'],
    ['keys and values URL-encoded', { 'a b&c': 'x=y' }, '?a+b%26c=x%3Dy'],
    ['nothing at all as the empty text', { a: undefined }, ''],
  ])('writes %s', (_, search, text) => {
    expect(stringifySearchParams(search)).toBe(text);
  });

  it.each<[string, string, Record<string, unknown>]>([
    ['booleans, and numbers in any JSON form', '?a=true&b=false&c=12&d=1e3&e=-0.5', { a: true, b: false, c: 12, d: 1000, e: -0.5 }],
    ['text that is not JSON as it is', 'a=007&b=tru&c=[x&d=hello', { a: '007', b: 'tru', c: '[x', d: 'hello' }],
    ['JSON lists, objects and null', '?ids=["1",2]&f={"x":[true]}&n=null', { ids: ['1', 2], f: { x: [true] }, n: null }],
    ['a repeated parameter as the list of its values', '?s=a&s=2&s=[1]', { s: ['a', 2, [1]] }],
    ['a space written either way', '?q=a+b%20c', { q: 'a b c' }],
    ['JSON after white space, other text with it as it is', '?a=+1&b=%0A[2]&c=+x', { a: 1, b: [2], c: ' x' }],
    ['a broken escape as it is', '?q=100%', { q: '100%' }],
    ['an empty value as the empty string', '?q=&r', { q: '', r: '' }],
    ['nothing', '', {}],
  ])('reads %s', (_, text, search) => {
    expect(parseSearchParams(text)).toEqual(search);
  });

  it('keeps a parameter named like an object internal as an ordinary value', () => {
    const search = parseSearchParams('?__proto__={"polluted":true}&constructor=1');
    expect(Object.getPrototypeOf(search)).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(Object.keys(search)).toEqual(['__proto__', 'constructor']);
    expect(search.constructor).toBe(1);
  });

  it('drives a router: navigation writes the address, and the address reads back as the search', async () => {
    const rootRoute = createRootRoute();
    const router = createRouter({
      routeTree: rootRoute,
      history: createMemoryHistory({ initialEntries: ['/?q=123&s=A&s=B&page=2'] }),
      parseSearch: parseSearchParams,
      stringifySearch: stringifySearchParams,
    });
    await router.load();
    expect(router.state.location.search).toEqual({ q: 123, s: ['A', 'B'], page: 2 });

    const search = { q: '007', term: '12', statuses: ['OPEN'], page: 3, gone: undefined };
    await router.navigate({ to: '/', search });
    expect(router.state.location.searchStr).toBe('?q=007&term=%2212%22&statuses=%5B%22OPEN%22%5D&page=3');
    expect(router.state.location.search).toEqual({ q: '007', term: '12', statuses: ['OPEN'], page: 3 });
    expect(router.history.location.search).toBe(router.state.location.searchStr);
  });
});
