import { describe, expect, it } from 'vitest';
import { fuzzyScore } from './fuzzyScore';

describe('fuzzyScore', () => {
  it('ranks closer matches higher', () => {
    // Each line matches the query, and each matches it more loosely than the line before.
    const ranked = [
      ['cal', 'calendar'],
      ['cal', 'calendar settings'],
      ['cal', 'open today’s calendar'],
      ['ale', 'calendar'],
      ['patient new', 'new patient'],
      ['nwpt', 'new patient'],
      ['wt', 'new patient'],
    ] as const;
    const scores = ranked.map(([query, text]) => fuzzyScore(query, text));
    for (const score of scores) expect(score).toBeGreaterThan(0);
    for (let index = 1; index < scores.length; index++) expect(scores[index]).toBeLessThan(scores[index - 1]!);
  });

  it('prefers letters close together and at word starts among in-order matches', () => {
    expect(fuzzyScore('np', 'new patient')).toBeGreaterThan(fuzzyScore('np', 'signup page list'));
    expect(fuzzyScore('fin', 'f.. i.. n..')).toBeGreaterThan(fuzzyScore('fin', 'fxxxxixxxxxxn'));
  });

  it.each([
    ['letters out of order', 'tac', 'calendar'],
    ['a letter the text lacks', 'calz', 'calendar'],
    ['an empty query', '  ', 'calendar'],
    ['an empty text', 'cal', ''],
  ])('scores 0 for %s', (_case, query, text) => {
    expect(fuzzyScore(query, text)).toBe(0);
  });
});
