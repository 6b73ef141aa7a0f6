import { describe, expect, it } from 'vitest';
import { completionFailureKey, defaultMergePair, mergeSource, requestFailureKey } from './mergeRules';

describe('merge choices', () => {
  it('keeps the first record and merges the first other by default', () => {
    expect(defaultMergePair(['a', 'b', 'c'])).toEqual({ keepId: 'a', sourceId: 'b' });
    expect(defaultMergePair(['a'])).toBeNull();
  });

  it.each([
    ['the chosen other record', ['a', 'b', 'c'], 'a', 'c', 'c'],
    ['the first other when the kept one was chosen', ['a', 'b', 'c'], 'b', 'b', 'a'],
    ['the first other when the choice left the group', ['a', 'b'], 'b', 'z', 'a'],
  ])('merges %s', (_case, ids, keepId, chosen, expected) => {
    expect(mergeSource(ids, keepId, chosen)).toBe(expected);
  });
});

describe('merge failure texts', () => {
  it.each([
    ['CONFLICT', 'patientTools.merge.alreadyPending'],
    ['VALIDATION', 'patientTools.merge.cannotMerge'],
    ['NOT_FOUND', 'patientTools.merge.cannotMerge'],
    ['FORBIDDEN', 'errors.FORBIDDEN'],
    ['NETWORK', 'errors.NETWORK'],
  ])('a request refused with %s', (code, key) => {
    expect(requestFailureKey(code)).toBe(key);
  });

  it.each([
    ['NETWORK', 'patientTools.merge.leftPending'],
    ['INTERNAL', 'patientTools.merge.leftPending'],
    ['UNKNOWN', 'patientTools.merge.leftPending'],
    ['SERVICE_UNAVAILABLE', 'patientTools.merge.leftPending'],
    ['RATE_LIMITED', 'patientTools.merge.leftPending'],
    ['FORBIDDEN', 'errors.FORBIDDEN'],
    ['VALIDATION', 'errors.VALIDATION'],
  ])('a completion failing with %s', (code, key) => {
    expect(completionFailureKey(code)).toBe(key);
  });
});
