import { expect, it } from 'vitest';
import { logChanges, logValueText } from './logValues';

const longObject = { reason: 'x'.repeat(100) };

it.each<[string, unknown, string | null]>([
  ['nothing', null, null],
  ['blank text', '  ', null],
  ['an empty list', [], null],
  ['text as it is', 'Karrada', 'Karrada'],
  ['zero', 0, '0'],
  ['a flag', false, 'false'],
  ['a list', ['tag-1', 2, true], 'tag-1, 2, true'],
  ['a short object as JSON', { relation: 'SON' }, '{"relation":"SON"}'],
  ['a long object cut to 80 characters', longObject, `${JSON.stringify(longObject).slice(0, 80)}…`],
  ['an object of exactly 80 characters whole', { a: 'y'.repeat(72) }, JSON.stringify({ a: 'y'.repeat(72) })],
])('shows %s', (_, value, text) => {
  expect(logValueText(value)).toBe(text);
});

it('counts characters, not UTF-16 halves, when cutting', () => {
  const text = logValueText({ note: '😀'.repeat(90) })!;
  expect(Array.from(text)).toHaveLength(81);
  expect(text.endsWith('😀…')).toBe(true);
});

it('reads the changes of an entry, skipping what is not a change', () => {
  expect(logChanges({ phone1: { from: null, to: '+964770' }, broken: 3, tagIds: { to: ['a'] } })).toEqual([
    { field: 'phone1', from: null, to: '+964770' },
    { field: 'tagIds', from: null, to: ['a'] },
  ]);
  expect(logChanges(null)).toEqual([]);
});
