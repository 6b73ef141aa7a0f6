import { describe, expect, it } from 'vitest';
import { pageAfterEmptyAnswer } from './panelPaging';

describe('page after an empty answer', () => {
  it.each([
    ['a page with entries stays', { page: 3, total: 60, itemCount: 10 }, undefined],
    ['the first page stays even when empty', { page: 1, total: 0, itemCount: 0 }, undefined],
    ['past the end moves to the last page', { page: 9, total: 60, itemCount: 0 }, 3],
    ['past the end of one page moves to the first', { page: 4, total: 20, itemCount: 0 }, null],
    ['nothing left at all moves to the first', { page: 2, total: 0, itemCount: 0 }, null],
    ['an exact multiple ends on its own page', { page: 3, total: 50, itemCount: 0 }, 2],
  ])('%s', (_case, answer, expected) => {
    expect(pageAfterEmptyAnswer(answer)).toBe(expected);
  });
});
