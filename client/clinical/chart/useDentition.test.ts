import { describe, expect, it } from 'vitest';
import { togglePrimary } from './useDentition';

describe('togglePrimary', () => {
  it.each([
    [[55, 75], 61, true, [55, 61, 75]],
    [[55, 61], 61, true, [55, 61]],
    [[55, 61, 75], 61, false, [55, 75]],
    [[], 85, false, []],
  ])('%j with %i as primary %s gives %j', (teeth, code, primary, expected) => {
    expect(togglePrimary(teeth, code, primary)).toEqual(expected);
  });
});
