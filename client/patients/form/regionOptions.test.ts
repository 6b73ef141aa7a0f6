import { describe, expect, it } from 'vitest';
import { REGION_CODES } from './regionOptions';

describe('regionOptions', () => {
  it('offers every ISO 3166-1 code once', () => {
    expect(REGION_CODES).toHaveLength(249);
    expect(new Set(REGION_CODES).size).toBe(249);
    expect(REGION_CODES.every((code) => /^[A-Z]{2}$/.test(code))).toBe(true);
  });
});
